// The brute force that races the sweep search. Its work and the search's
// are counted in one unit, the time of a box compare, and the brute force
// is run before the work of the search it is paid for, so that at any
// moment the inequality of bound.h holds:
//     2 (its compares + step_cost * the search's steps) <= 3 (pairs),
// where `pairs` is what the plain brute force, which compares every edge's
// box, would have counted for the rows run so far: whoever ends, the pass
// has cost at most about 1.5 times the plain brute force. Where the groups
// of edges let the brute force pass many pairs in one compare, that takes
// it little time.
// It may also be granted compares of its own for each step, a share of the
// time, so that on such paths it ends early when its answer is early.
#pragma once
#include <cstdint>

#include "box_scan.h"

namespace pathcheck {

struct Guard {
    BoxScan scan;
    int64_t step_cost;         // a step of the search in compares; 0: the guard never runs
    int64_t compares_per_step; // the share of the time granted besides
    int64_t balance;           // 3 pairs - 2 compares - 2 step_cost steps: below 0, the guard is owed
    int64_t credit;            // compares of the share not yet run
};

// A guard over the loaded edge table that has run nothing yet.
Guard guard_start(int64_t step_cost, int64_t compares_per_step);

// Grants the guard its due for `work` steps and runs rows until it is paid.
// True when the guard has the answer, in guard.scan.found.
bool guard_pay(Guard& guard, int64_t work);

// Sets the share granted from now on.
void guard_share(Guard& guard, int64_t compares_per_step);

} // namespace pathcheck
