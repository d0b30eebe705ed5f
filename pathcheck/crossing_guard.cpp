#include "crossing_guard.h"

Guard guard_start(int64_t step_cost, int64_t compares_per_step) {
    return Guard{box_scan_start(), step_cost, compares_per_step, 0, 0};
}

bool guard_pay(Guard& guard, int64_t work) {
    if (guard.step_cost == 0) return false;
    guard.balance -= 2 * guard.step_cost * work;
    guard.credit += guard.compares_per_step * work;
    // A row is never split, so the last one may run over; the excess counts
    // towards the next grant.
    while (!guard.scan.finished && (guard.balance < 0 || guard.credit > 0)) {
        RowCost row{0, 0};
        box_scan_next(guard.scan, row);
        guard.balance += 3 * row.pairs - 2 * row.compares;
        guard.credit -= row.compares;
    }
    return guard.scan.finished;
}

void guard_share(Guard& guard, int64_t compares_per_step) {
    guard.compares_per_step = compares_per_step;
    if (guard.credit < 0) guard.credit = 0;
}
