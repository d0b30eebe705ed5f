// The first reported pair of edges by a sub-quadratic search over the loaded
// edge table, with the brute force racing it.
#pragma once
#include <cstdint>

#include "bound.h"
#include "edge_pair.h"

namespace pathcheck {

// The same pair as the literal loop; the edge table must be loaded. The
// guard is paid `step_cost` compares a step, and `share` more once the first
// sweep finds a pair (bound.h). With `step_cost` and `short_path` 0 the brute
// force never gets a turn.
EdgePair crossing_search(int64_t step_cost = search_step_cost, int short_path = brute_force_below,
                         int64_t share = guard_share_per_step);

} // namespace pathcheck
