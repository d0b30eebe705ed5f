// The two whole-path passes, as plain nested loops over the tables. They
// only search; the caller reports what they find.
#pragma once
#include <cstdint>

// The lowest position whose point occurs again at a later position; 0 when
// every point of path[1..N] is different.
int16_t repeat_pass();

// Two edges, by number: edge i joins positions i and i+1, edge N joins N
// and 1. first == 0 means none.
struct EdgePair {
    int16_t first;
    int16_t second;
};

// The first pair of edges that cross or touch, with the lower edge number
// first, taken by the lowest first edge and then the lowest second edge.
EdgePair crossing_pass();

// The position after the end of edge `edge` (1 to `count`) among `count`
// positions: the closing edge ends where the path starts. A compare, not a
// division, since it runs for every pair tested.
inline int16_t edge_end(int edge, int count) { return static_cast<int16_t>(edge == count ? 1 : edge + 1); }
