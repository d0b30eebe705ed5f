/*
 * Flattens the closed path into coordinate arrays, derives a bounding box for each edge from its
 * two ends, and decides whether two edges form a reported pair. Loading must come first, because
 * the pair test's rejects read the copied coordinates. Each load also raises a counter that the
 * edge groups and the sweep compare with their own stored number.
 */
#include "edge_table.h"

#include <cstring>

#include "edge_pair.h"
#include "lanes.h"
#include "segments.h"

namespace pathcheck {

int16_t edge_count;
int16_t edge_x[max_points + 2 + point_room];
int16_t edge_y[max_points + 2 + point_room];
int16_t box_low_x[max_points + 1 + box_room];
int16_t box_high_x[max_points + 1 + box_room];
int16_t box_low_y[max_points + 1 + box_room];
int16_t box_high_y[max_points + 1 + box_room];
int edge_table_loads;

namespace {

int16_t smaller(int16_t a, int16_t b) { return a < b ? a : b; }
int16_t larger(int16_t a, int16_t b) { return a < b ? b : a; }

// Edges that follow each other on the path share an end; off one line, the
// predicate can only be false for them.
bool consecutive_apart(int low, int high) {
    const int n = edge_count;
    if (high != low + 1 && !(low == 1 && high == n)) return false;
    // Differences of 16-bit coordinates can need 17 bits, so their products are taken in 64 bits.
    const int64_t ux = edge_x[low + 1] - edge_x[low], uy = edge_y[low + 1] - edge_y[low];
    const int64_t vx = edge_x[high + 1] - edge_x[high], vy = edge_y[high + 1] - edge_y[high];
    return ux * vy - uy * vx != 0;
}

} // namespace

void load_edge_table() {
    // A negative count loads as an empty path.
    const int n = point_count < 0 ? 0 : point_count;
    edge_count = static_cast<int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        edge_x[k] = point_x[path[k]];
        edge_y[k] = point_y[path[k]];
    }
    // Must precede the boxes: edge N's box reads entry N + 1.
    edge_x[n + 1] = edge_x[1];
    edge_y[n + 1] = edge_y[1];
    int k = 1;
#ifdef PATHCHECK_VECTORS
    // Eight edges at a time: g++ leaves this loop to single values at -O2.
    const auto put_boxes = [](const int16_t* ends, int16_t* low, int16_t* high) {
        const HalfLanes start = half_lanes_at(ends), end = half_lanes_at(ends + 1);
        // The higher end is the other one.
        const HalfLanes lower = lower_lanes(start, end), higher = start ^ end ^ lower;
        std::memcpy(low, &lower, sizeof lower);
        std::memcpy(high, &higher, sizeof higher);
    };
    // With n = 19, this fills edges 1 to 16 and leaves 17 to 19 to the loop below.
    for (; k + 7 <= n; k += 8) {
        put_boxes(edge_x + k, box_low_x + k, box_high_x + k);
        put_boxes(edge_y + k, box_low_y + k, box_high_y + k);
    }
#endif
    for (; k <= n; ++k) {
        box_low_x[k] = smaller(edge_x[k], edge_x[k + 1]);
        box_high_x[k] = larger(edge_x[k], edge_x[k + 1]);
        box_low_y[k] = smaller(edge_y[k], edge_y[k + 1]);
        box_high_y[k] = larger(edge_y[k], edge_y[k + 1]);
    }
    ++edge_table_loads;
}

bool edges_reported(int low, int high) {
    // Needs low < high: then low + 1 never passes N, and only high's end can wrap to position 1.
    if (consecutive_apart(low, high) || edges_apart(low, high)) return false;
    return segments_cross(static_cast<int16_t>(low), static_cast<int16_t>(low + 1), static_cast<int16_t>(high),
                          edge_end(high, edge_count));
}

} // namespace pathcheck
