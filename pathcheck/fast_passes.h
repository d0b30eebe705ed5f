// The whole-path passes as used by the program: the same results as the
// literal nested loops, found in about linear time.
#pragma once
#include "edge_pair.h"

namespace pathcheck {

// The lowest position whose point occurs again at a later position; 0 when
// every point of path[1..N] is different. Needs every path[i] within 1..N.
int16_t fast_repeat_pass();

// The first pair of edges that cross or touch, with the lower edge number
// first, taken by the lowest first edge and then the lowest second edge.
EdgePair fast_crossing_pass();

} // namespace pathcheck
