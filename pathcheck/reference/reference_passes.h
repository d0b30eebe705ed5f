// The two whole-path passes as the plain nested loops over the tables: what
// the program's fast passes must give, for the tests and benchmarks only;
// and the brute force that the crossing pass is measured against.
#pragma once
#include <cstdint>

#include "crossing/box_rows.h"
#include "crossing/edge_pair.h"

namespace pathcheck {

// The lowest position whose point occurs again at a later position; 0 when
// every point of path[1..N] is different.
int16_t repeat_pass();

// The first pair of edges that cross or touch, with the lower edge number
// first, taken by the lowest first edge and then the lowest second edge.
EdgePair crossing_pass();

// The brute force over the loaded edge table with the box of every edge
// compared in every row, no groups of edges: the baseline that the
// program's crossing pass is timed against.
EdgePair plain_box_scan();

// The same, adding to `cost` what it counted for the rows it ran.
EdgePair plain_box_scan(RowCost& cost);

} // namespace pathcheck
