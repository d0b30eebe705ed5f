// The rows of the brute force, shared by the program's scan and the plain
// scan it is measured against: which pairs are put to the exact test, in
// the loop's order, with a bounding-box reject in front.
#pragma once
#include <cstdint>
#include <cstring>

#include "bound.h"
#include "edge_groups.h"
#include "edge_table.h"

namespace pathcheck {

// The box of one edge, for the compares.
struct EdgeBox {
    int16_t low_x, high_x, low_y, high_y;
};

inline EdgeBox box_of(int edge) {
    return EdgeBox{box_low_x[edge], box_high_x[edge], box_low_y[edge], box_high_y[edge]};
}

// hit[t] != 0 when box `from + t` of the four tables meets `box`, for t below
// `count`; the flags after it up to a multiple of eight are 0. A plain loop
// of compares and stores, which the compiler vectorises.
inline void box_hits(const int16_t* low_x, const int16_t* high_x, const int16_t* low_y, const int16_t* high_y,
                     int from, int count, EdgeBox box, uint8_t* hit) {
    low_x += from;
    high_x += from;
    low_y += from;
    high_y += from;
    for (int t = 0; t < count; ++t)
        hit[t] = static_cast<uint8_t>((low_x[t] <= box.high_x) & (high_x[t] >= box.low_x) & (low_y[t] <= box.high_y) &
                                      (high_y[t] >= box.low_y));
    for (int t = count; t < (count + 7) / 8 * 8; ++t) hit[t] = 0;
}

// Boxes compared in one go: that many flags on the stack.
constexpr int box_chunk = 256;

// What a row of the brute force did: the pairs that the plain scan counts
// for it, and the boxes compared and exact tests made, in the same unit.
struct RowCost {
    int64_t pairs;
    int64_t compares;
};

// Calls `visit(t)` for every t below `count` whose flag is set, in order,
// until it returns true; returns that t, or -1. The flags are read eight at
// a time, so that the common case of no hit costs little.
template <typename Visit>
int first_flag(const uint8_t* hit, int count, Visit visit) {
    for (int word = 0; word < count; word += 8) {
        uint64_t flags;
        std::memcpy(&flags, hit + word, 8);
        if (flags == 0) continue;
        for (int t = word; t < word + 8; ++t)
            if (hit[t] != 0 && visit(t)) return t;
    }
    return -1;
}

// The lowest edge of first..last whose box meets `box` and that `accept`
// takes, or 0, comparing the box of every edge in order: the plain scan.
// Every box hit up to the answer is put to `accept`.
template <typename Accept>
int first_hit_by_edges(EdgeBox box, int first, int last, Accept accept, RowCost& cost) {
    alignas(8) uint8_t hit[box_chunk + 8];
    for (int from = first; from <= last; from += box_chunk) {
        const int count = last - from + 1 < box_chunk ? last - from + 1 : box_chunk;
        box_hits(box_low_x, box_high_x, box_low_y, box_high_y, from, count, box, hit);
        cost.compares += count;
        const int t = first_flag(hit, count, [&](int t) {
            cost.pairs += exact_test_cost;
            cost.compares += exact_test_cost;
            return accept(from + t);
        });
        if (t >= 0) return from + t;
    }
    return 0;
}

// The scan by groups, step by step: a stretch's box, then the boxes of its
// groups, then the slots of each run of groups that meet the row's box.

// Whether the box of stretch t meets `box`.
inline bool stretch_meets(int t, EdgeBox box) {
    return stretch_low_x[t] <= box.high_x && stretch_high_x[t] >= box.low_x && stretch_low_y[t] <= box.high_y &&
           stretch_high_y[t] >= box.low_y;
}

constexpr int stretch_groups = stretch_edges / group_edges;
static_assert(stretch_groups == 64, "a stretch's groups are the bits of one word");

// The groups of stretch t that a row from edge `first` compares, start to
// stop - 1: in path order the groups before `first` are passed, and the
// groups after the last edge are empty.
struct GroupRange {
    int start, stop;
};

inline GroupRange groups_to_compare(int t, int first) {
    const int start = t == stretch_of(first) ? (first - 1 - t * stretch_edges) / group_edges : 0;
    const int after = edge_count - t * stretch_edges; // the edges from the stretch's first on
    const int stop = ((after < stretch_edges ? after : stretch_edges) + group_edges - 1) / group_edges;
    return GroupRange{start, stop};
}

// Bit g is set when group g of stretch t, within `range`, meets `box`.
inline uint64_t met_groups(int t, GroupRange range, EdgeBox box) {
    alignas(8) uint8_t group_hit[stretch_groups + 8] = {};
    box_hits(group_low_x, group_high_x, group_low_y, group_high_y, t * stretch_groups + range.start,
             range.stop - range.start, box, group_hit + range.start);
    // Eight flags of 0 or 1 are gathered into a byte by one multiplication.
    uint64_t met = 0;
    for (int w = 0; w < stretch_groups / 8; ++w) {
        uint64_t flags;
        std::memcpy(&flags, group_hit + 8 * w, 8);
        met |= ((flags * 0x0102040810204080ull) >> 56) << (8 * w);
    }
    return met;
}

// A single group that misses between two that meet is compared with them:
// its slots cost less than another run, and hold no hit.
inline uint64_t with_single_gaps_joined(uint64_t met) { return met | (~met & (met << 1) & (met >> 1)); }

// The groups g to end - 1 of the lowest run of set bits in `rest`, which
// loses them.
struct GroupRun {
    int g, end;
};

inline GroupRun take_lowest_run(uint64_t& rest) {
    const int g = __builtin_ctzll(rest);
    const uint64_t ones = ~(rest >> g);
    const int end = g + (ones == 0 ? stretch_groups - g : __builtin_ctzll(ones));
    rest = end >= stretch_groups ? 0 : rest & (~0ull << end);
    return GroupRun{g, end};
}

// Where the scan of one stretch stands. In path order the hits come in
// order, and the first taken ends the stretch; grouped by place they come in
// no order, and are kept in a list to be counted at the end.
struct StretchHits {
    bool in_order;
    int found;     // the lowest edge taken, 0 for none
    int counted;   // in order: the hits put to `accept`
    int hit_count; // by place: the hits in the list
};

// Puts the slot's edge j, whose box meets the row's, to `accept` where the
// plain scan would; true when the stretch is done.
template <typename Accept>
bool take_hit(int j, int first, int last, Accept& accept, RowCost& cost, StretchHits& hits, int16_t* listed) {
    if (j < first || j > last) return false;
    if (hits.in_order) {
        ++hits.counted;
        cost.compares += exact_test_cost;
        if (accept(j)) hits.found = j;
        return hits.found != 0;
    }
    listed[hits.hit_count++] = static_cast<int16_t>(j);
    if (hits.found != 0 && j > hits.found) return false;
    cost.compares += exact_test_cost;
    if (accept(j)) hits.found = j;
    return false;
}

// Compares the boxes of slots from to end - 1 in chunks, each hit put to
// take_hit, until the stretch is done.
template <typename Accept>
void scan_slots(int from, int end, EdgeBox box, int first, int last, Accept& accept, RowCost& cost,
                StretchHits& hits, int16_t* listed) {
    for (; from < end && !(hits.in_order && hits.found != 0); from += box_chunk) {
        const int count = end - from < box_chunk ? end - from : box_chunk;
        alignas(8) uint8_t hit[box_chunk + 8];
        box_hits(slot_low_x, slot_high_x, slot_low_y, slot_high_y, from, count, box, hit);
        cost.compares += count;
        first_flag(hit, count,
                   [&](int k) { return take_hit(slot_edge[from + k], first, last, accept, cost, hits, listed); });
    }
}

// The hits the plain scan would have put to `accept`: every hit up to the
// one found.
inline int hits_up_to_found(const StretchHits& hits, const int16_t* listed) {
    int counted = hits.counted;
    for (int h = 0; h < hits.hit_count; ++h) counted += hits.found == 0 || listed[h] <= hits.found;
    return counted;
}

// The lowest edge of first..last in stretch t that `accept` takes, or 0, by
// its groups. The slots of a run of groups that meet the box are compared in
// one go: where most groups meet it, that costs little more than comparing
// every edge.
template <typename Accept>
int first_hit_in_stretch(int t, EdgeBox box, int first, int last, Accept& accept, RowCost& cost,
                        int16_t* listed) {
    const GroupRange range = groups_to_compare(t, first);
    cost.compares += stretch_cost + range.stop - range.start;
    StretchHits hits{stretch_in_order[t], 0, 0, 0};
    const int base = t * stretch_edges;
    for (uint64_t rest = with_single_gaps_joined(met_groups(t, range, box));
         rest != 0 && !(hits.in_order && hits.found != 0);) {
        const GroupRun run = take_lowest_run(rest);
        cost.compares += run_cost;
        scan_slots(base + run.g * group_edges, base + run.end * group_edges, box, first, last, accept, cost, hits,
                   listed);
    }
    cost.pairs += exact_test_cost * hits_up_to_found(hits, listed);
    return hits.found;
}

// The lowest edge of first..last in the row's own stretch t, grouped by
// place, that `accept` takes, or 0. The stretch's edges before `first` are in
// every group: the edges from `first` on are compared in order.
template <typename Accept>
int first_hit_in_own_stretch(int t, EdgeBox box, int first, int last, Accept& accept, RowCost& cost) {
    const int end = (t + 1) * stretch_edges < last ? (t + 1) * stretch_edges : last;
    return first_hit_by_edges(box, first, end, accept, cost);
}

// The same edge as first_hit_by_edges by the groups of edge_groups.h: a
// stretch's box first, then its groups' boxes, then the edges of the groups
// that meet `box`. The hits of a stretch grouped by place come in no order,
// so each is put to `accept` unless a lower one was taken, and the lowest
// taken is the answer. The plain scan would have put every hit up to the
// answer to `accept`: those are counted in `cost.pairs`, what was put in
// `cost.compares`.
template <typename Accept>
int first_hit_by_groups(EdgeBox box, int first, int last, Accept accept, RowCost& cost) {
    if (first > last) return 0;
    need_edge_groups();
    cost.compares += row_cost;
    int16_t listed[stretch_edges];
    for (int t = stretch_of(first); t <= stretch_of(last); ++t) {
        ++cost.compares;
        if (!stretch_meets(t, box)) continue;
        const int found = !stretch_in_order[t] && t == stretch_of(first)
                              ? first_hit_in_own_stretch(t, box, first, last, accept, cost)
                              : first_hit_in_stretch(t, box, first, last, accept, cost, listed);
        // Later stretches hold only higher edges.
        if (found != 0) return found;
    }
    return 0;
}

// The first partner j > i of edge i in the loop's order, or 0, among the
// partners from `first_column` on, by the given search for box hits.
// Edges that share no point have disjoint closed boxes, or one of them is
// the neighbour on the path; only neighbours and box hits reach the exact
// test.
template <typename FirstHit>
int scan_row(int i, int first_column, FirstHit first_hit, RowCost& cost) {
    const int n = edge_count;
    int j = 0;
    if (i + 1 <= n && i + 1 >= first_column && edges_reported(i, i + 1)) j = i + 1;
    const int last = i == 1 ? n - 1 : n; // the closing edge comes last in row 1
    const int first = i + 2 > first_column ? i + 2 : first_column;
    if (j == 0)
        j = first_hit(box_of(i), first, last, [i](int j) { return !edges_apart(i, j) && edges_reported(i, j); },
                      cost);
    if (j == 0 && i == 1 && n >= 3 && edges_reported(1, n)) j = n;
    cost.pairs += n - (i + 1 > first_column ? i + 1 : first_column) + 1;
    return j;
}

} // namespace pathcheck
