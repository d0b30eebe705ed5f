#include "crossing_search.h"

#include "bound.h"
#include "box_scan.h"
#include "crossing_guard.h"
#include "crossing_sweep.h"
#include "edge_table.h"

namespace pathcheck {

// The sweep only says whether a set of edges holds a reported pair, so the
// lowest first edge i* is found in two phases:
// A. u is the lowest edge for which edges 1..u hold a pair (monotone in u)
//    and b the lowest partner of u. Then i* <= b and edges 1..u-1 hold no
//    pair.
// B. With red = edges 1..b-1: while red and the later edges c..N hold a
//    pair, v is the lowest edge of c..N that makes one (monotone again). Its
//    partners in red lower b; the search goes on after v. When red and the
//    rest are clean, i* = b, and its partner is the first in its row.
// Each lowest edge is searched from the top: a sweep that finds a pair also
// names its higher edge, which bounds the answer, and the step down doubles
// until a sweep comes out clean; then bisection. A pair near the answer thus
// costs few sweeps.
// On a short path the search stops after its first sweep when that finds a
// pair: the brute force is then cheaper than further sweeps.
// Every sweep, the first included, and every scan is raced by the guard,
// which is paid before the work it is paid for; whichever ends first gives
// the answer.

namespace {

// The lowest v in low+1..high for which red and first..v hold a pair, when
// red and first..low hold none and red and first..high do: a result with
// `high` = v, or the guard's end.
SweepResult lowest_trigger(int red_last, int first, int low, int high, Guard& guard) {
    int step = 1;
    bool galloping = true;
    while (high - low > 1) {
        const int middle = galloping ? (high - step > low ? high - step : low + 1) : low + (high - low) / 2;
        const SweepResult found = sweep_edges(EdgeSet{red_last, first, middle}, guard);
        if (found.end == SweepEnd::guard_finished) return found;
        if (found.end == SweepEnd::pair) {
            high = found.high;
            step *= 2;
        } else {
            low = middle;
            galloping = false;
            // Edges 1..middle hold no pair: rows up to there have no partner
            // up to there, and the guard skips those columns.
            if (red_last == 0 && first == 1) guard.scan.first_column = middle + 1;
        }
    }
    return SweepResult{SweepEnd::pair, 0, high};
}

// The lowest partner of `edge` among edges 1..last: a result with `low` =
// the partner (0 for none), or the guard's end.
SweepResult lowest_partner_below(int edge, int last, Guard& guard) {
    if (guard_pay(guard, last / column_edges_per_step + 1)) return SweepResult{SweepEnd::guard_finished, 0, 0};
    return SweepResult{SweepEnd::pair, box_scan_column(edge, last), edge};
}

} // namespace

EdgePair crossing_search(int64_t step_cost, int short_path, int64_t share) {
    const int n = edge_count;
    Guard guard = guard_start(step_cost, 0);
    if (guard_pay(guard, sweep_prepare_work())) return guard.scan.found;
    sweep_prepare();

    // Phase A. A single edge holds no pair.
    const SweepResult all = sweep_edges(EdgeSet{0, 1, n}, guard);
    if (all.end == SweepEnd::guard_finished) return guard.scan.found;
    if (all.end == SweepEnd::clean) return EdgePair{0, 0};
    if (n < short_path) {
        RowCost cost{0, 0};
        while (!box_scan_next(guard.scan, cost)) {
        }
        return guard.scan.found;
    }
    guard_share(guard, share);
    const SweepResult lowest = lowest_trigger(0, 1, 1, all.high, guard);
    if (lowest.end == SweepEnd::guard_finished) return guard.scan.found;
    const int u = lowest.high;
    // Rows below u have no partner below u: the guard skips those columns.
    guard.scan.first_column = u;
    const SweepResult first_partner = lowest_partner_below(u, u - 1, guard);
    if (first_partner.end == SweepEnd::guard_finished) return guard.scan.found;
    int b = first_partner.low;

    // Phase B.
    int next = b;
    while (b > 1 && next <= n) {
        const SweepResult rest = sweep_edges(EdgeSet{b - 1, next, n}, guard);
        if (rest.end == SweepEnd::guard_finished) return guard.scan.found;
        if (rest.end == SweepEnd::clean) break;
        // The pair lies beyond red, which is clean by itself.
        const SweepResult trigger = lowest_trigger(b - 1, next, next - 1, rest.high, guard);
        if (trigger.end == SweepEnd::guard_finished) return guard.scan.found;
        const int v = trigger.high;
        const SweepResult partner = lowest_partner_below(v, b - 1, guard);
        if (partner.end == SweepEnd::guard_finished) return guard.scan.found;
        if (partner.low != 0) b = partner.low;
        next = v + 1;
    }
    return EdgePair{static_cast<int16_t>(b), static_cast<int16_t>(box_scan_row(b))};
}

} // namespace pathcheck
