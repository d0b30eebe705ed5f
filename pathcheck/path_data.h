// The program-wide tables: the task's points, the contestant's path, and
// what the judging of the path found.
#pragma once
#include <cstdint>

#include "crossing/edge_pair.h"

namespace pathcheck {

// Every count a 16-bit N can give, so no jury file can write past the tables.
constexpr int max_points = 32767;

extern int16_t point_count;                 // N
extern int16_t point_x[max_points + 1];     // point_x[k]: x of point k, 1 <= k <= N
extern int16_t point_y[max_points + 1];     // point_y[k]: y of point k
extern int16_t path[max_points + 1];        // path[i]: number of the point at position i

// The rejection of the path, kept at the moment it is found (never inside a
// pass) for a host that shows the verdict after the run. The path holds
// point numbers up to the position where reading stopped.
enum class Finding : uint8_t { none, premature_end, read_fault, bad_point_number, repeated_point, crossing };
extern Finding finding;
extern int16_t repeat_position; // repeated_point: the lowest position whose point comes again
extern EdgePair crossing_pair;  // crossing: the pair of edges that meet

// Puts the tables back as a fresh process has them, for a host that runs
// the checker again in the same process.
void reset_path_data();

} // namespace pathcheck
