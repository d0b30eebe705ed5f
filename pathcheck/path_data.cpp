/*
 * Holds the shared tables, sized so that index max_points is valid.
 */
#include "path_data.h"

int16_t point_count;
int16_t point_x[max_points + 1];
int16_t point_y[max_points + 1];
int16_t path[max_points + 1];
