// The first reported pair of edges by a sub-quadratic search over the loaded
// edge table, with the brute force racing it.
#pragma once
#include <cstdint>

#include "edge_pair.h"

namespace pathcheck {

// Below this many points the brute force alone is faster than the search
// with the brute force racing it (at 1000 points it ends within the first
// sweep anyway).
constexpr int search_threshold = 1500;

// Below this many points a path that is not clean is left to the brute
// force: a few sweeps would cost more than all pairs.
constexpr int brute_force_below = 6000;

// A step of the search's work (an event, a placement, a rotation, a pair
// test) is counted as 44 box compares of the brute force: measured on this
// machine, a step took up to 8.9 ns, and a compare of the plain brute force
// 0.23 ns where it meets few boxes, so a tenth is kept in hand. The guard is
// paid by it so that the pass costs at most about 1.5 times the plain brute
// force (see crossing_guard.h).
constexpr int64_t search_step_cost = 44;

// Compares granted to the guard for each step besides, once the first sweep
// has found a pair: the path is then not clean, and the guard, which by
// groups of edges may run far ahead of the plain brute force, gets a share
// of the time: 16 compares for a step of 44. During the first sweep it gets
// none, so that a clean path pays little for the guard. Measured from 0 to
// 256: more share helps where the search gets lost (a tangle), less where
// the search finds a late crossing; 16 was best for both together.
constexpr int64_t guard_share_per_step = 16;

// The same pair as the literal loop; the edge table must be loaded. With
// `step_cost` and `short_path` 0 the brute force never gets a turn.
EdgePair crossing_search(int64_t step_cost = search_step_cost, int short_path = brute_force_below,
                         int64_t share = guard_share_per_step);

} // namespace pathcheck
