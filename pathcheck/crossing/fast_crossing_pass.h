// The crossing pass as used by the program: the same result as the literal
// nested loop, found in about linear time on a clean path and within about
// 1.5 times the brute force on any path (bound.h).
#pragma once
#include "edge_pair.h"

namespace pathcheck {

// The first pair of edges that cross or touch, with the lower edge number
// first, taken by the lowest first edge and then the lowest second edge.
EdgePair fast_crossing_pass();

} // namespace pathcheck
