// The first reported pair of edges by a sub-quadratic search over the loaded
// edge table, with the brute force racing it.
#pragma once
#include <cstdint>

#include "edge_pair.h"

// Below this many points the brute force alone is faster than the search
// with the brute force racing it (at 1000 points it ends within the first
// sweep anyway).
constexpr int search_threshold = 1500;

// Below this many points a path that is not clean is left to the brute
// force: a few sweeps would cost more than all pairs.
constexpr int brute_force_below = 6000;

// Pair tests of the brute force granted for each step of the search's work.
// A step of the sweep takes about as long as 30 box compares of the brute
// force, so the brute force gets about twice the search's time: when it ends
// first, the search has cost at most about half as much again.
constexpr int64_t guard_tests_per_step = 64;

// The same pair as the literal loop; the edge table must be loaded. With
// `guard_tests` and `short_path` 0 the brute force never gets a turn.
EdgePair crossing_search(int64_t guard_tests = guard_tests_per_step, int short_path = brute_force_below);
