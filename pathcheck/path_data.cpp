/*
 * Holds the tables and the finding that the steps of a run share.
 */
#include "path_data.h"

namespace pathcheck {

int16_t point_count;
int16_t point_x[max_points + 1];
int16_t point_y[max_points + 1];
int16_t path[max_points + 1];
Finding finding;
int16_t repeat_position;
EdgePair crossing_pair;

void reset_path_data() {
    point_count = 0;
    // Covers the whole tables, since point_count is already 0 here.
    for (int k = 0; k <= max_points; ++k) point_x[k] = point_y[k] = path[k] = 0;
    finding = Finding::none;
    repeat_position = 0;
    crossing_pair = EdgePair{0, 0};
}

} // namespace pathcheck
