#include "crossing_search.h"

#include "box_scan.h"
#include "crossing_sweep.h"
#include "edge_table.h"
#include "fast_passes.h"

// The sweep only says whether a set of edges holds a reported pair, so the
// lowest first edge i* is found in two phases:
// A. u is the lowest edge for which edges 1..u hold a pair (monotone in u)
//    and b the lowest partner of u. Then i* <= b and edges 1..b-1 hold no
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
// A long clean stretch followed by a tangle makes B search very often, so
// the brute force runs alongside, a slice between sweeps, and whichever
// ends first gives the answer.

namespace {

BoxScan guard;
int64_t guard_slice; // pair tests per sweep event
int64_t guard_owed;  // pair tests earned by sweeps and not yet run
bool guard_won;

// One sweep, after the guard's share for the sweeps before it, so that a
// search that ends with its first sweep pays nothing for it. Returns the
// higher edge of a pair found, or 0; when the guard finishes first,
// guard_won is set and the result means nothing.
int sweep(int red_last, int window_first, int window_last) {
    if (guard_owed > 0 && box_scan_run(guard, guard_owed)) {
        guard_won = true;
        return 0;
    }
    int64_t events = 0;
    const int found = sweep_finds_pair(red_last, window_first, window_last, events);
    guard_owed = events * guard_slice;
    return found;
}

// The lowest v in low+1..high for which red and first..v hold a pair, when
// red and first..low hold none and red and first..high do.
int lowest_trigger(int red_last, int first, int low, int high) {
    int step = 1;
    bool galloping = true;
    while (high - low > 1) {
        const int middle = galloping ? (high - step > low ? high - step : low + 1) : low + (high - low) / 2;
        const int found = sweep(red_last, first, middle);
        if (guard_won) return 0;
        if (found != 0) {
            high = found;
            step *= 2;
        } else {
            low = middle;
            galloping = false;
        }
    }
    return high;
}

// The lowest partner of edge `edge` among edges 1..last, 0 for none.
int lowest_partner_below(int edge, int last) {
    for (int r = 1; r <= last; ++r)
        if (box_low_x[r] <= box_high_x[edge] && box_high_x[r] >= box_low_x[edge] &&
            box_low_y[r] <= box_high_y[edge] && box_high_y[r] >= box_low_y[edge] && edges_reported(r, edge))
            return r;
    return 0;
}

} // namespace

EdgePair crossing_search(int64_t guard_tests, int short_path) {
    const int n = edge_count;
    guard_slice = guard_tests;
    guard_owed = 0;
    guard_won = false;
    sweep_prepare();

    // Phase A. A single edge holds no pair. A clean path needs no boxes.
    const int found = sweep(0, 1, n);
    if (found == 0) return EdgePair{0, 0};
    box_scan_start(guard);
    if (n < short_path) {
        box_scan_run(guard, INT64_MAX);
        return guard.found;
    }
    const int u = lowest_trigger(0, 1, 1, found);
    if (guard_won) return guard.found;
    int b = lowest_partner_below(u, u - 1);

    // Phase B.
    int next = b;
    while (b > 1 && next <= n) {
        const int end = sweep(b - 1, next, n);
        if (guard_won) return guard.found;
        if (end == 0) break;
        // The pair lies beyond red, which is clean by itself.
        const int v = lowest_trigger(b - 1, next, next - 1, end);
        if (guard_won) return guard.found;
        const int partner = lowest_partner_below(v, b - 1);
        if (partner != 0) b = partner;
        next = v + 1;
    }
    return EdgePair{static_cast<int16_t>(b), static_cast<int16_t>(box_scan_row(b))};
}

EdgePair fast_crossing_pass() {
    load_edge_table();
    if (edge_count < search_threshold) return box_scan();
    return crossing_search();
}
