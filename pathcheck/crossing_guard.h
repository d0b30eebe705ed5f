// The brute force that races the sweep search: it is granted pair tests for
// every step of work the search does, and is run before that work, so that
// at any moment it has tested at least `tests_per_step` pairs per step. If
// the search is slow on some input, the brute force ends first; the whole
// pass then costs the brute force and a bounded share on top.
#pragma once
#include <cstdint>

#include "box_scan.h"

struct Guard {
    BoxScan scan;
    int64_t tests_per_step; // 0: the guard never runs
    int64_t credit;         // granted and not yet run; below 0 when a row ran over
};

// A guard over the loaded edge table that has run nothing yet.
Guard guard_start(int64_t tests_per_step);

// Grants the pair tests for `work` steps and runs them. True when the guard
// has the answer, in guard.scan.found.
bool guard_pay(Guard& guard, int64_t work);
