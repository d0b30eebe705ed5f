// The path's edges in path order, laid out for fast scanning: the corner
// coordinates and the bounding box of every edge, without the path[]
// indirection.
#pragma once
#include <cstdint>

#include "path_data.h"

// Filled by load_edge_table() from path, point_x, point_y and point_count.
// Edge k runs from (edge_x[k], edge_y[k]) to (edge_x[k + 1], edge_y[k + 1]);
// entry N + 1 repeats entry 1 for the closing edge.
extern int16_t edge_count;
extern int16_t edge_x[max_points + 2];
extern int16_t edge_y[max_points + 2];
extern int16_t box_low_x[max_points + 1];
extern int16_t box_high_x[max_points + 1];
extern int16_t box_low_y[max_points + 1];
extern int16_t box_high_y[max_points + 1];

void load_edge_table();

// Edges `low` < `high` are reported by the literal loop: the same predicate,
// on the same positions.
bool edges_reported(int low, int high);

// The same question for two edges given in either order.
inline bool edge_pair_reported(int a, int b) { return a < b ? edges_reported(a, b) : edges_reported(b, a); }
