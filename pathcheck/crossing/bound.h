// What the crossing pass's worst case rests on: the bound, then every
// measured figure it needs. bench/bound_bench.cpp measures each of them again
// on the machine at hand and says whether the bound's assumptions hold there.
//
// The bound. The brute force (the guard) races the search and runs before
// the work it is paid for. Both are counted in one unit, the time of a box
// compare of the blocked brute force (the plain scan that compares the box of
// every edge in every row), so that at any moment
//     time_weight * (the guard's compares + search_step_cost * the search's steps)
//         <= pairs_weight * (the pairs that the blocked brute force counts for
//                            the rows the guard has run).
// Whoever ends first, the pass has then cost at most pairs_weight /
// time_weight = 1.5 times the blocked brute force, and one row more: the
// ratio that the counts below guarantee. That holds whatever the search
// does, as long as
//  - no step of the search costs more than search_step_cost compares (every
//    step is bounded: the status tree's height is);
//  - the guard's time stays within what it counts: its box compares, its box
//    hits, the fixed costs of its rows, stretches, runs and chunks, the lists
//    of hits and the side tests, making and regrouping its groups, each
//    counted below with a margin over what it was measured to take;
//  - an exact test costs at least exact_test_cost compares: the blocked brute
//    force counts it so, and a dearer test only makes the bound safer.
// Where a step costs k times search_step_cost compares, the bound grows to
// about k times 1.5.
//
// Measured (a virtual machine on AMD EPYC, 3.2 GHz, one core, g++ 12 and
// clang++ 14, each at -O2 and -O3), against the cheapest compare of the blocked brute force
// on any shape of the benchmarks, 0.080 to 0.103 ns: a step of the search up
// to 71 compares (5.5 to 6.5 ns), an exact test at least 24 (2.2 to 2.4 ns),
// the guard's time at most 0.95 times what it counts.
#pragma once
#include <cstdint>

namespace pathcheck {

// The ratio of the bound: the guard is owed while time_weight times the time
// spent exceeds pairs_weight times the pairs it has covered.
constexpr int64_t pairs_weight = 3;
constexpr int64_t time_weight = 2;

// A step of the search (an event, a placement, a height update or rotation,
// a pair test) in compares: a step took up to 71 compares, so 80 keeps an
// eighth in hand.
constexpr int64_t search_step_cost = 80;

// A scan of one column by groups (the search's lowest partner of an edge) is
// paid as one step for this many edges of the column: a box compare costs
// about an eighth of a step.
constexpr int column_edges_per_step = 8;

// Ordering the points and the edges' events before the first sweep (nine
// passes over the points, four over 256 counts), in steps: measured, about
// four an edge.
constexpr int64_t prepare_steps_per_edge = 4;
constexpr int64_t prepare_fixed_steps = 100;

// An exact test after a box hit, in compares, as the blocked brute force
// counts it: it took at least 24.4 wherever it was timed.
constexpr int64_t exact_test_cost = 24;

// A box hit as the guard pays for it, in compares: the exact test, and the
// hit's share of the branches that follow the hits, which mispredict where
// hits come in no pattern. With the hits listed first (box_rows.h), the
// guard's time stays within its count on every shape at 40 (g++ and
// clang++, -O2 and -O3), not at 24.
constexpr int64_t hit_cost = 40;

// Listing the hits of a chunk of box_chunk boxes that has any, in compares:
// a pass over its flags, a compare a box.
constexpr int64_t listing_cost = 256;

// A chunk of the guard's with at least this many box hits has the edges that
// lie strictly on one side of the row's line rejected before the exact test
// (line_sides.h), at this cost an edge: about five compares measured. Long
// edges that point every way meet many boxes and few edges, and an exact
// test costs more than 24.
constexpr int one_sided_hits = 16;
constexpr int64_t one_sided_cost_per_edge = 8;

// Besides its box compares, the scan by groups costs a fixed amount for a
// row (the stretch boxes and the call), for each stretch whose groups it
// compares, and for each run of groups whose slots it compares (a call of
// box_hits and the reading of its flags): 100, 30 to 130 and 20 to 26 when
// measured on rows that meet every k-th group for k from 1 to 64, against a
// compare of 0.146 ns; the compare has become cheaper since, and these costs
// are counted with a margin over that, so that the guard's time stays within
// what it counts also where a row meets many groups' boxes and few edges'.
constexpr int64_t row_cost = 256;
// ... and a row scanned edge by edge, this for each chunk of box_chunk boxes
// (a call of box_hits and the reading of its flags): it costs what the
// blocked brute force's row costs, and this is the margin over it.
constexpr int64_t chunk_cost = 48;
constexpr int64_t stretch_cost = 256;
constexpr int64_t run_cost = 64;

// Making the groups in path order, per edge (measured: up to 8.6 compares
// an edge, g++ at -O2).
constexpr int64_t grouping_cost_per_edge = 10;

// The rows of the brute force are scanned edge by edge until they have
// covered this many times the cost of making the groups in pairs: making
// them then adds at most a quarter to what the blocked brute force would
// have cost.
constexpr int64_t pairs_per_grouping_cost = 4;

// Regrouping a stretch by place, per edge of the stretch (measured: up to
// 59 compares an edge, g++ at -O2; 44 at -O3 and under clang++).
constexpr int64_t regrouping_cost_per_edge = 72;

// The regrouping trigger: the guard regroups one stretch more each time its
// rows have covered this many times a regrouping's cost in pairs, so that an
// answer in the first rows is found before much is paid for it, and
// regrouping adds at most a tenth to what the blocked brute force would have
// cost at any moment. A regrouping is made only once the guard is that far
// ahead, so it never breaks the inequality.
constexpr int64_t pairs_per_regrouping_cost = 10;

// Not part of the bound, which holds whatever they are; chosen by timing.
//
// Compares granted to the guard for each step besides, once the first sweep
// has found a pair: the path is then not clean, and the guard, which by
// groups of edges may run far ahead of the blocked brute force, gets a share
// of the time. Measured from 0 to 256: more share helps where the search
// gets lost (a tangle), less where the search finds a late crossing; 16 was
// best for both together. During the first sweep it gets none, so that a
// clean path pays little for the guard.
constexpr int64_t guard_share_per_step = 16;

// Below this many points the scan by groups alone is faster than the search
// with the brute force racing it (at 1000 points it ends within the first
// sweep anyway).
constexpr int search_threshold = 1500;

// Below this many points a path that the first sweep finds not clean is left
// to the scan by groups: a few sweeps would cost more than all pairs.
constexpr int brute_force_below = 6000;

} // namespace pathcheck
