// Two edges of the closed path, by number: edge i joins positions i and
// i+1, edge N joins N and 1.
#pragma once
#include <cstdint>

namespace pathcheck {

// first == 0 means none.
struct EdgePair {
    int16_t first;
    int16_t second;
};

// The position after the end of edge `edge` (1 to `count`) among `count`
// positions: the closing edge ends where the path starts. A compare, not a
// division, since it runs for every pair tested.
inline int16_t edge_end(int edge, int count) { return static_cast<int16_t>(edge == count ? 1 : edge + 1); }

} // namespace pathcheck
