#include "crossing_guard.h"

Guard guard_start(int64_t tests_per_step) { return Guard{box_scan_start(), tests_per_step, 0}; }

bool guard_pay(Guard& guard, int64_t work) {
    if (guard.tests_per_step == 0) return false;
    guard.credit += work * guard.tests_per_step;
    // A row is never split, so the last one may run over; the excess is
    // taken from the next grant.
    if (guard.credit > 0) guard.credit -= box_scan_run(guard.scan, guard.credit);
    return guard.scan.finished;
}
