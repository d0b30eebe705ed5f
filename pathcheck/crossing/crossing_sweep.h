// Whether a set of edges holds a pair that the crossing pass reports: a
// plane sweep over the loaded edge table with exact integer orientation,
// raced by the guard.
#pragma once
#include <cstdint>

#include "crossing_guard.h"

namespace pathcheck {

// Orders the points and the edges' events; once per load of the edge table,
// before any sweep (checked in debug builds).
void sweep_prepare();

// The work of sweep_prepare on the loaded table, in the steps the guard is
// paid by, so that the guard can be paid before it.
int64_t sweep_prepare_work();

// Edges 1..red_last together with window_first..window_last.
struct EdgeSet {
    int red_last;
    int window_first;
    int window_last;
};

enum class SweepEnd {
    clean,          // the set holds no reported pair
    pair,           // low and high are a reported pair of the set
    guard_finished, // the guard has the answer; the set was not judged
};

struct SweepResult {
    SweepEnd end;
    int low, high;
};

// Sweeps the set, paying the guard in advance for each stretch of its work.
SweepResult sweep_edges(EdgeSet set, Guard& guard);

} // namespace pathcheck
