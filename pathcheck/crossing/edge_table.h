// The path's edges in path order, laid out for fast scanning: the corner
// coordinates and the bounding box of every edge, without the path[]
// indirection.
#pragma once
#include <cstdint>

#include "path_data.h"

namespace pathcheck {

// Filled by load_edge_table() from path, point_x, point_y and point_count,
// the boxes too. Edge k runs from (edge_x[k], edge_y[k]) to
// (edge_x[k + 1], edge_y[k + 1]); entry N + 1 repeats entry 1 for the
// closing edge.
extern int16_t edge_count;
// The point tables have room after the last point, since the side tests
// read whole blocks of points, up to a group of slots past the last edge.
constexpr int point_room = 48;
extern int16_t edge_x[max_points + 2 + point_room];
extern int16_t edge_y[max_points + 2 + point_room];
// The box tables have room after the last edge, since the compares read
// whole blocks of boxes.
constexpr int box_room = 16;
extern int16_t box_low_x[max_points + 1 + box_room];
extern int16_t box_high_x[max_points + 1 + box_room];
extern int16_t box_low_y[max_points + 1 + box_room];
extern int16_t box_high_y[max_points + 1 + box_room];

// Everything the scans and the sweep read is filled by this one call;
// what is derived from it checks that it was made from this load.
void load_edge_table();

// Counts the loads, so that tables derived from this one can tell in debug
// builds whether they were made from the table as it is now.
extern int edge_table_loads;

// Edges `low` < `high` are reported by the literal loop: the same predicate,
// on the same positions, behind exact rejects: edges apart, and edges that
// follow each other off one line.
bool edges_reported(int low, int high);

// True only when edges a and b share no point: the ends of one lie strictly
// on one side of the other's line. A cheap exact reject before the
// predicate, from the path-ordered coordinates.
inline bool edges_apart(int a, int b) {
    const int64_t ax = edge_x[a], ay = edge_y[a], bx = edge_x[a + 1] - ax, by = edge_y[a + 1] - ay;
    const int64_t cx = edge_x[b], cy = edge_y[b], dx = edge_x[b + 1] - cx, dy = edge_y[b + 1] - cy;
    const int64_t c_side = bx * (cy - ay) - by * (cx - ax);
    const int64_t d_side = bx * (cy + dy - ay) - by * (cx + dx - ax);
    if ((c_side > 0 && d_side > 0) || (c_side < 0 && d_side < 0)) return true;
    const int64_t a_side = dx * (ay - cy) - dy * (ax - cx);
    const int64_t b_side = dx * (ay + by - cy) - dy * (ax + bx - cx);
    return (a_side > 0 && b_side > 0) || (a_side < 0 && b_side < 0);
}

// The same question for two edges given in either order.
inline bool edge_pair_reported(int a, int b) { return a < b ? edges_reported(a, b) : edges_reported(b, a); }

} // namespace pathcheck
