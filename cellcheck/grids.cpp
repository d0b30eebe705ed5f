/*
 * Holds the state the run's steps share, all zero at program start.
 */
#include "grids.h"

int16_t row_count;
int16_t column_count;
Grid input_grid;
Grid replay_grid;
bool solvable;
