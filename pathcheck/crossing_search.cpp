#include "crossing_search.h"

#include "box_scan.h"
#include "crossing_sweep.h"
#include "edge_table.h"
#include "fast_passes.h"

// The sweep only says whether a set of edges holds a reported pair, so the
// lowest first edge i* is found in two phases:
// A. u is the lowest edge for which edges 1..u hold a pair (bisection over
//    prefixes, which is monotone) and b the lowest partner of u. Then i* <= b
//    and edges 1..b-1 hold no pair.
// B. With red = edges 1..b-1: while red and the later edges c..N hold a
//    pair, v is the lowest edge of c..N that makes one (bisection again). Its
//    partners in red lower b; the search goes on after v. When red and the
//    rest are clean, i* = b, and its partner is the first in its row.
// A long clean stretch followed by a tangle makes B bisect very often, so the
// brute force runs alongside, a slice after every sweep, and whichever ends
// first gives the answer.

namespace {

BoxScan guard;
int64_t guard_slice; // pair tests per sweep event

// Runs one sweep and then the guard's slice for it; true when the guard has
// finished, and then its answer stands.
bool sweep_with_guard(int red_last, int window_first, int window_last, bool& has_pair) {
    int64_t events = 0;
    has_pair = sweep_finds_pair(red_last, window_first, window_last, events);
    return box_scan_run(guard, events * guard_slice);
}

// The lowest partner of edge `edge` among edges 1..last, 0 for none.
int lowest_partner_below(int edge, int last) {
    for (int r = 1; r <= last; ++r)
        if (box_low_x[r] <= box_high_x[edge] && box_high_x[r] >= box_low_x[edge] &&
            box_low_y[r] <= box_high_y[edge] && box_high_y[r] >= box_low_y[edge] &&
            edges_reported(r, edge))
            return r;
    // Neighbours on the path share a box corner, so the reject keeps them.
    return 0;
}

} // namespace

EdgePair crossing_search(int64_t guard_tests) {
    guard_slice = guard_tests;
    const int n = edge_count;
    box_scan_start(guard);
    sweep_prepare();
    bool has_pair = false;
    if (sweep_with_guard(n, 0, -1, has_pair)) return guard.found;
    if (!has_pair) return EdgePair{0, 0};

    // Phase A: edges 1..low are clean, 1..high are not.
    int low = 1, high = n;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (sweep_with_guard(middle, 0, -1, has_pair)) return guard.found;
        (has_pair ? high : low) = middle;
    }
    int b = lowest_partner_below(high, high - 1);

    // Phase B.
    int next = b;
    while (b > 1 && next <= n) {
        if (sweep_with_guard(b - 1, next, n, has_pair)) return guard.found;
        if (!has_pair) break;
        // red with next..low is clean, with next..high it is not.
        low = next - 1;
        high = n;
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            if (sweep_with_guard(b - 1, next, middle, has_pair)) return guard.found;
            (has_pair ? high : low) = middle;
        }
        const int partner = lowest_partner_below(high, b - 1);
        if (partner != 0) b = partner;
        next = high + 1;
    }
    return EdgePair{static_cast<int16_t>(b), static_cast<int16_t>(box_scan_row(b))};
}

EdgePair fast_crossing_pass() {
    load_edge_table();
    if (edge_count < search_threshold) return box_scan();
    return crossing_search();
}
