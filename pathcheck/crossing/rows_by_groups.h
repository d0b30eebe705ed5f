// A row of the brute force by the groups of edge_groups.h, the program's
// scan and its guard's: a stretch's box first, then the boxes of its groups,
// then the slots of each run of groups that meet the row's box. Each step is
// inline, as this runs for every row; whether a stretch is in path order is a
// template argument, so that each way gets a loop of its own.
#pragma once
#include <cstdint>
#include <cstring>

#include "bound.h"
#include "box_rows.h"
#include "edge_groups.h"

namespace pathcheck {

// Whether the box of stretch t meets `box`.
inline bool stretch_meets(int t, EdgeBox box) {
    return stretch_low_x[t] <= box.high_x && stretch_high_x[t] >= box.low_x && stretch_low_y[t] <= box.high_y &&
           stretch_high_y[t] >= box.low_y;
}

constexpr int stretch_groups = stretch_edges / group_edges;
static_assert(stretch_groups == 64, "a stretch's groups are the bits of one word");
// The slots and groups that a row compares are whole blocks of box_hits, so
// it reads no slot past a stretch.
static_assert(group_edges % box_lanes == 0 && stretch_groups % box_lanes == 0, "whole blocks of boxes");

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

// Bit g is set when group g of stretch t, within `range`, meets `box`. All
// the stretch's groups are compared: a count known when compiling leaves no
// odd tail to the vector loop, which costs more than the groups outside the
// range, and those are masked off.
inline uint64_t met_groups(int t, GroupRange range, EdgeBox box) {
    alignas(8) uint8_t group_hit[stretch_groups];
    box_hits(group_low_x, group_high_x, group_low_y, group_high_y, t * stretch_groups, stretch_groups, box,
             group_hit);
    uint64_t met = 0;
    for (int w = 0; w < stretch_groups / 8; ++w) met |= uint64_t{flag_bits(group_hit + 8 * w)} << (8 * w);
    // Stretch t holds an edge of first..last, so 0 <= start < 64 and
    // 0 < stop <= 64: neither shift is by 64.
    return met & (~0ull << range.start) & (~0ull >> (stretch_groups - range.stop));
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

// Counts the slot compares of a row that met none of stretch t's edges, and
// marks the stretch for regrouping once they have come to enough.
inline void note_futile_compares(int t, int slots) {
    constexpr int64_t enough = futile_compares_per_regrouping * regrouping_cost_per_edge * stretch_edges;
    futile_compares[t] += slots;
    if (futile_compares[t] >= enough && !regrouping_tried[t] && futile_stretch < 0) futile_stretch = t;
}

// Where the scan of one stretch stands. In path order the hits come in
// order, and the first taken ends the stretch; grouped by place they come in
// no order, and are kept in a list to be counted at the end.
struct StretchHits {
    int found;     // the lowest edge taken, 0 for none
    int counted;   // in order: the box hits that the plain scan puts to `accept`
    int hit_count; // by place: the hits in the list
};

// Puts the slot's edge j, whose box meets the row's, to `accept` where the
// plain scan would; true when the stretch is done.
template <bool in_order, typename Accept>
inline bool take_hit(int j, int first, int last, Accept& accept, RowCost& cost, StretchHits& hits, int16_t* listed) {
    if (j < first || j > last) return false;
    if (in_order) {
        cost.compares += hit_cost;
        if (accept(j)) hits.found = j;
        return hits.found != 0;
    }
    listed[hits.hit_count++] = static_cast<int16_t>(j);
    if (hits.found != 0 && j > hits.found) return false;
    cost.compares += hit_cost;
    if (accept(j)) hits.found = j;
    return false;
}

// Compares the boxes of slots from to end - 1 in chunks, each hit put to
// take_hit, until the stretch is done.
template <bool in_order, typename Accept>
inline void scan_slots(int from, int end, EdgeBox box, int first, int last, Accept& accept, RowCost& cost,
                       StretchHits& hits, int16_t* listed) {
    for (; from < end && !(in_order && hits.found != 0); from += box_chunk) {
        const int count = end - from < box_chunk ? end - from : box_chunk;
        alignas(8) uint8_t hit[box_chunk + box_lanes];
        box_hits(slot_low_x, slot_high_x, slot_low_y, slot_high_y, from, count, box, hit);
        cost.compares += count;
        // In path order slot s holds edge s + 1, so the chunk's edges follow
        // each other from from + 1 on.
        alignas(8) uint8_t met[box_chunk];
        const uint8_t* counted = hit;
        int set = 0;
        if (in_order) {
            set = chunk_flags_set(hit, count);
            if (set == 0) continue;
            counted = reject_one_sided(box, from + 1, count, set, hit, met, cost);
        }
        bool any = false;
        const int k = first_flag(hit, count, [&](int k) {
            any = true;
            return take_hit<in_order>(slot_edge[from + k], first, last, accept, cost, hits, listed);
        });
        if (any) cost.compares += listing_cost;
        if (in_order) {
            // The hits of edges first..last up to the one taken, as they
            // were before the one-sided ones were rejected.
            const int low = first - 1 - from > 0 ? first - 1 - from : 0;
            const int to = k >= 0 ? k + 1 : (last - from < count ? last - from : count);
            if (low == 0 && to == count)
                hits.counted += set;
            else if (to > low)
                hits.counted += flags_set(counted, low, to);
        }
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
template <bool in_order, typename Accept>
inline int first_hit_in_stretch(int t, EdgeBox box, int first, int last, Accept& accept, RowCost& cost,
                                int16_t* listed) {
    const GroupRange range = groups_to_compare(t, first);
    cost.compares += stretch_cost + range.stop - range.start;
    StretchHits hits{0, 0, 0};
    const int base = t * stretch_edges;
    int slots = 0;
    for (uint64_t rest = with_single_gaps_joined(met_groups(t, range, box));
         rest != 0 && !(in_order && hits.found != 0);) {
        const GroupRun run = take_lowest_run(rest);
        cost.compares += run_cost;
        scan_slots<in_order>(base + run.g * group_edges, base + run.end * group_edges, box, first, last, accept, cost,
                             hits, listed);
        slots += (run.end - run.g) * group_edges;
    }
    if (in_order && hits.counted == 0) note_futile_compares(t, slots);
    cost.pairs += exact_test_cost * hits_up_to_found(hits, listed);
    return hits.found;
}

// The lowest edge of first..last in the row's own stretch t, grouped by
// place, that `accept` takes, or 0. The stretch's edges before `first` are in
// every group: the edges from `first` on are compared in order.
template <typename Accept>
inline int first_hit_in_own_stretch(int t, EdgeBox box, int first, int last, Accept& accept, RowCost& cost) {
    const int end = (t + 1) * stretch_edges < last ? (t + 1) * stretch_edges : last;
    return first_hit_by_edges<true>(box, first, end, accept, cost);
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
        int found;
        if (stretch_in_order[t])
            found = first_hit_in_stretch<true>(t, box, first, last, accept, cost, listed);
        else if (t == stretch_of(first))
            found = first_hit_in_own_stretch(t, box, first, last, accept, cost);
        else
            found = first_hit_in_stretch<false>(t, box, first, last, accept, cost, listed);
        // Later stretches hold only higher edges.
        if (found != 0) return found;
    }
    return 0;
}

} // namespace pathcheck
