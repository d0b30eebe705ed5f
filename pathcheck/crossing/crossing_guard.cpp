#include "crossing_guard.h"

#include "bound.h"

namespace pathcheck {

Guard guard_start(int64_t step_cost, int64_t compares_per_step) {
    return Guard{box_scan_start(), step_cost, compares_per_step, 0, 0};
}

bool guard_pay(Guard& guard, int64_t work) {
    if (guard.step_cost == 0) return false;
    guard.balance -= time_weight * guard.step_cost * work;
    guard.credit += guard.compares_per_step * work;
    // A row is never split, so the last one may run over; the excess counts
    // towards the next grant. A regrouping is paid for before it is made:
    // while one is due, the guard runs rows until it is that far ahead of
    // the time spent so far, of which the work just granted is not yet part.
    const int64_t regrouping = time_weight * box_scan_regrouping_cost();
    const int64_t not_yet_spent = time_weight * guard.step_cost * work;
    for (;;) {
        const bool due = box_scan_regroup_due(guard.scan);
        if (due && guard.balance + not_yet_spent >= regrouping) {
            RowCost spent{0, 0};
            box_scan_regroup(guard.scan, spent);
            guard.balance -= time_weight * spent.compares;
            guard.credit -= spent.compares;
            continue;
        }
        if (guard.scan.finished || (guard.balance >= (due ? regrouping - not_yet_spent : 0) && guard.credit <= 0))
            break;
        RowCost row{0, 0};
        box_scan_next(guard.scan, row);
        guard.balance += pairs_weight * row.pairs - time_weight * row.compares;
        guard.credit -= row.compares;
    }
    return guard.scan.finished;
}

void guard_share(Guard& guard, int64_t compares_per_step) {
    guard.compares_per_step = compares_per_step;
    if (guard.credit < 0) guard.credit = 0;
}

} // namespace pathcheck
