#include "crossing_sweep.h"

#include <cassert>
#include <utility>

#include "bound.h"
#include "edge_table.h"
#include "status_tree.h"

namespace pathcheck {

// The sweep line is tilted a little, so points come in (x, then y) order and
// an upright edge needs no special case. An edge enters at its smaller end
// and leaves at its larger end; at one point every entry comes before every
// exit, so that edges touching there are still both present. Every pair of
// edges that becomes adjacent is put to the loop's own predicate, so a pair
// is only ever reported when the loop would report it.

namespace {

// Everything the sweep needs of one edge, side by side: its ends in sweep
// order, their ranks among the distinct points, the edge that meets it at
// its start on the path, and whether it is in the status. Tables are 16-bit
// where they can be and grouped by index, so that a short path touches few
// pages.
struct SweepEdge {
    int16_t start_x, start_y, end_x, end_y;
    int16_t start_rank, end_rank;
    int16_t start_neighbour;
    bool present;
};
SweepEdge ends[max_points + 1];

// The orders the sweep is prepared with, one row per index.
struct SweepOrder {
    int16_t by_point;    // positions in (x, y) order
    int16_t sort_buffer; // the other half of the point sort
    int16_t point_rank;  // by position: index of its point among distinct points
    int16_t entry_order; // edges by start rank
    int16_t exit_order;  // edges by end rank
    int16_t rank_count;
};
SweepOrder orders[max_points + 2];

// The loop's predicate on two edges, in either order.
bool reported(int a, int b) { return edge_pair_reported(a, b); }

SweepResult pair_of(int a, int b) { return SweepResult{SweepEnd::pair, a < b ? a : b, a < b ? b : a}; }

int turn_sign(int64_t value) { return (value > 0) - (value < 0); }

// Twice the signed area of (a, b, c): positive when c lies left of a->b.
int64_t orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The start of the entering `edge` lies on the line of `other`: either the
// pair is reported, or the two follow each other on the path and meet in
// this point, an end of both, and the directions of the far ends order them.
[[gnu::noinline]] int place_on_line(int edge, int other) {
    if (reported(edge, other)) return 0;
    const SweepEdge& e = ends[edge];
    const SweepEdge& o = ends[other];
    const int64_t sx = e.start_x, sy = e.start_y;
    int turn;
    if (o.start_x == sx && o.start_y == sy)
        turn = turn_sign(orientation(sx, sy, o.end_x, o.end_y, e.end_x, e.end_y));
    else
        turn = turn_sign(orientation(o.start_x, o.start_y, sx, sy, e.end_x, e.end_y));
    return turn != 0 ? turn : 1;
}

// Where the entering `edge` goes against the present edge `other`. While
// `other` is present the start of `edge` lies between its ends in sweep
// order, so orientation 0 means the start lies on `other`.
int place_edge(int edge, int other) {
    const SweepEdge& e = ends[edge];
    const SweepEdge& o = ends[other];
    const int side = turn_sign(orientation(o.start_x, o.start_y, o.end_x, o.end_y, e.start_x, e.start_y));
    return side != 0 ? side : place_on_line(edge, other);
}

// One byte of a coordinate, in an order that sorts as unsigned.
int coordinate_byte(int position, int pass) {
    const int value = static_cast<uint16_t>((pass < 2 ? edge_y[position] : edge_x[position]) ^ 0x8000);
    return pass % 2 == 0 ? value & 255 : value >> 8;
}

// Positions in (x, then y) order: four stable passes, one byte each, the
// lowest byte of y first.
void sort_points(int n) {
    int16_t SweepOrder::*from = &SweepOrder::by_point;
    int16_t SweepOrder::*to = &SweepOrder::sort_buffer;
    for (int k = 1; k <= n; ++k) orders[k].*from = static_cast<int16_t>(k);
    for (int pass = 0; pass < 4; ++pass) {
        int digit_count[256] = {};
        for (int k = 1; k <= n; ++k) ++digit_count[coordinate_byte(orders[k].*from, pass)];
        int sum = 1;
        for (int d = 0; d < 256; ++d) {
            const int count = digit_count[d];
            digit_count[d] = sum;
            sum += count;
        }
        for (int k = 1; k <= n; ++k) {
            const int16_t position = orders[k].*from;
            orders[digit_count[coordinate_byte(position, pass)]++].*to = position;
        }
        std::swap(from, to);
    }
    // An even number of passes leaves the order in by_point.
}

int rank_of(int edge, bool at_start) { return at_start ? ends[edge].start_rank : ends[edge].end_rank; }

// Edges by the rank of their start or of their end, by counting; the order
// is kept from index 0.
void sort_by_rank(int16_t SweepOrder::*order, int n, int ranks, bool at_start) {
    for (int r = 0; r <= ranks; ++r) orders[r].rank_count = 0;
    for (int k = 1; k <= n; ++k) ++orders[rank_of(k, at_start) + 1].rank_count;
    for (int r = 1; r <= ranks; ++r)
        orders[r].rank_count = static_cast<int16_t>(orders[r].rank_count + orders[r - 1].rank_count);
    for (int k = 1; k <= n; ++k) orders[orders[rank_of(k, at_start)].rank_count++].*order = static_cast<int16_t>(k);
}

int prepared_for = -1; // the load of the edge table that the orders are for

} // namespace

void sweep_prepare() {
    const int n = edge_count;
    prepared_for = edge_table_loads;
    sort_points(n);
    int ranks = 0;
    for (int k = 1; k <= n; ++k) {
        const int position = orders[k].by_point, before = orders[k - 1].by_point;
        if (k == 1 || edge_x[position] != edge_x[before] || edge_y[position] != edge_y[before]) ++ranks;
        orders[position].point_rank = static_cast<int16_t>(ranks - 1);
    }
    for (int k = 1; k <= n; ++k) {
        const int a = k, b = k == n ? 1 : k + 1;
        const bool forward = orders[a].point_rank <= orders[b].point_rank;
        const int first = forward ? a : b, second = forward ? b : a;
        ends[k] = SweepEdge{edge_x[first],
                            edge_y[first],
                            edge_x[second],
                            edge_y[second],
                            orders[first].point_rank,
                            orders[second].point_rank,
                            static_cast<int16_t>(forward ? (k == 1 ? n : k - 1) : (k == n ? 1 : k + 1)),
                            false};
    }
    sort_by_rank(&SweepOrder::entry_order, n, ranks, true);
    sort_by_rank(&SweepOrder::exit_order, n, ranks, false);
}

int64_t sweep_prepare_work() { return prepare_steps_per_edge * edge_count + prepare_fixed_steps; }

SweepResult sweep_edges(EdgeSet set, Guard& guard) {
    assert(prepared_for == edge_table_loads);
    // Work between two payments of the guard: small enough that a guard
    // which needs only its first rows is not kept waiting long.
    constexpr int64_t stretch = 512;
    const int n = edge_count;
    status_clear();
    for (int k = 1; k <= n; ++k) ends[k].present = false;
    int entered = 0, exited = 0;
    int64_t work = 0, paid = 0;
    while (exited < n) {
        if (work >= paid) {
            if (guard_pay(guard, stretch)) return SweepResult{SweepEnd::guard_finished, 0, 0};
            paid += stretch;
        }
        const bool entry =
            entered < n && ends[orders[entered].entry_order].start_rank <= ends[orders[exited].exit_order].end_rank;
        const int edge = entry ? orders[entered++].entry_order : orders[exited++].exit_order;
        ++work;
        if (edge > set.red_last && (edge < set.window_first || edge > set.window_last)) continue;
        work += 2;
        if (entry) {
            // Its neighbour on the path, when present, meets it at its start
            // and usually lies next to it.
            const int near = ends[edge].start_neighbour;
            const int stopped = near != edge && ends[near].present
                                    ? status_insert_near(edge, near, place_edge, work)
                                    : status_insert(edge, place_edge, work);
            if (stopped != 0) return pair_of(edge, stopped);
            ends[edge].present = true;
            const int below = status_below(edge), above = status_above(edge);
            work += 2;
            if (below != 0 && reported(below, edge)) return pair_of(below, edge);
            if (above != 0 && reported(edge, above)) return pair_of(edge, above);
        } else {
            const int below = status_below(edge), above = status_above(edge);
            status_remove(edge, work);
            ends[edge].present = false;
            ++work;
            if (below != 0 && above != 0 && reported(below, above)) return pair_of(below, above);
        }
    }
    return SweepResult{SweepEnd::clean, 0, 0};
}

} // namespace pathcheck
