// The program-wide tables: the task's points and the contestant's path.
#pragma once
#include <cstdint>

namespace pathcheck {

// Every count a 16-bit N can give, so no jury file can write past the tables.
constexpr int max_points = 32767;

extern int16_t point_count;                 // N
extern int16_t point_x[max_points + 1];     // point_x[k]: x of point k, 1 <= k <= N
extern int16_t point_y[max_points + 1];     // point_y[k]: y of point k
extern int16_t path[max_points + 1];        // path[i]: number of the point at position i

// Puts the tables back as a fresh process has them, for a host that runs
// the checker again in the same process.
void reset_path_data();

} // namespace pathcheck
