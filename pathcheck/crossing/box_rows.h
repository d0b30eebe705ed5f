// The rows of the brute force, shared by the program's scan and the plain
// scan it is measured against: which pairs are put to the exact test, in
// the loop's order, with a bounding-box reject in front.
#pragma once
#include <cstdint>
#include <cstring>

#include "bound.h"
#include "edge_table.h"
#include "lanes.h"
#include "line_sides.h"

namespace pathcheck {

// The box of one edge, for the compares.
struct EdgeBox {
    int16_t low_x, high_x, low_y, high_y;
    int16_t edge; // whose box it is
};

inline EdgeBox box_of(int edge) {
    return EdgeBox{box_low_x[edge], box_high_x[edge], box_low_y[edge], box_high_y[edge], static_cast<int16_t>(edge)};
}

// Boxes compared at once by box_hits: it may read this many less one
// entries past the last box it is asked for, so the tables it reads are
// padded by as many.
constexpr int box_lanes = 16;
static_assert(box_lanes <= box_room + 1, "the box tables have room for a block read past the last edge");

#ifdef PATHCHECK_VECTORS
static_assert(box_lanes == 2 * sizeof(HalfLanes) / sizeof(int16_t), "two vectors of boxes give one of flags");
#endif

// hit[t] != 0 when box `from + t` of the four tables meets `box`, for t below
// `count`; the flags after it up to a multiple of box_lanes are 0, and the
// tables are read up to that multiple.
PATHCHECK_IN_LOOP void box_hits(const int16_t* low_x, const int16_t* high_x, const int16_t* low_y,
                                const int16_t* high_y, int from, int count, EdgeBox box, uint8_t* hit) {
    low_x += from;
    high_x += from;
    low_y += from;
    high_y += from;
#ifdef PATHCHECK_VECTORS
    const HalfLanes box_high_x = HalfLanes{} + box.high_x, box_low_x = HalfLanes{} + box.low_x;
    const HalfLanes box_high_y = HalfLanes{} + box.high_y, box_low_y = HalfLanes{} + box.low_y;
    // A lane misses when the boxes lie apart on either axis: all its bits
    // are set then, and none otherwise.
    const auto misses = [&](int t) {
        return (half_lanes_at(low_x + t) > box_high_x) | (half_lanes_at(high_x + t) < box_low_x) |
               (half_lanes_at(low_y + t) > box_high_y) | (half_lanes_at(high_y + t) < box_low_y);
    };
    for (int t = 0; t < count; t += box_lanes) {
        const ByteLanes low = reinterpret_cast<ByteLanes>(misses(t));
        const ByteLanes high = reinterpret_cast<ByteLanes>(misses(t + box_lanes / 2));
        const ByteLanes met = ~__builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26,
                                                       28, 30) &
                              1;
        std::memcpy(hit + t, &met, sizeof met);
    }
#else
    for (int t = 0; t < count; ++t)
        hit[t] = static_cast<uint8_t>((low_x[t] <= box.high_x) & (high_x[t] >= box.low_x) & (low_y[t] <= box.high_y) &
                                      (high_y[t] >= box.low_y));
#endif
    for (int t = count; t < (count + box_lanes - 1) / box_lanes * box_lanes; ++t) hit[t] = 0;
}

// Boxes compared in one go: that many flags on the stack.
constexpr int box_chunk = 256;

// What a row of the brute force did: the pairs that the plain scan counts
// for it, and the boxes compared and exact tests made, in the same unit.
struct RowCost {
    int64_t pairs;
    int64_t compares;
};

// The flags of eight boxes, each 0 or 1, as the bits of a byte: bit k for
// flag k, gathered by one multiplication.
PATHCHECK_IN_LOOP unsigned flag_bits(const uint8_t* hit) {
    uint64_t flags;
    std::memcpy(&flags, hit, 8);
    return static_cast<unsigned>((flags * 0x0102040810204080ull) >> 56);
}

// For each byte value, the positions of its set bits in rising order, then
// zeros, and their number.
struct BitPositions {
    uint8_t at[256][8];
    uint8_t count[256];
};

constexpr BitPositions make_bit_positions() {
    BitPositions positions{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k)
            if (bits >> k & 1) positions.at[bits][positions.count[bits]++] = static_cast<uint8_t>(k);
    return positions;
}

inline constexpr BitPositions bit_positions = make_bit_positions();

// Calls `visit(t)` for every t below `count` (at most box_chunk) whose flag
// is set, in order, until it returns true; returns that t, or -1. A chunk
// without a hit costs one pass over its flags, eight at a time. Otherwise the
// hits are listed first without a branch for each word or flag: a branch
// that follows the hits mispredicts where they come in no pattern, and costs
// more than the exact test.
template <typename Visit>
PATHCHECK_IN_LOOP int first_flag(const uint8_t* hit, int count, Visit visit) {
    static_assert(box_chunk <= 256, "a hit's place in the chunk is one byte");
    const int words = (count + 7) / 8;
    uint64_t any = 0;
    for (int word = 0; word < words; ++word) {
        uint64_t flags;
        std::memcpy(&flags, hit + 8 * word, 8);
        any |= flags;
    }
    if (any == 0) return -1;
    uint8_t listed[box_chunk + 8];
    int listed_count = 0;
    for (int word = 0; word < words; ++word) {
        const unsigned bits = flag_bits(hit + 8 * word);
        uint64_t at;
        std::memcpy(&at, bit_positions.at[bits], 8);
        // Adds the word's first place to each of the eight bytes: none
        // carries, as every place is below 256.
        at += static_cast<uint64_t>(8 * word) * 0x0101010101010101ull;
        std::memcpy(listed + listed_count, &at, 8);
        listed_count += bit_positions.count[bits];
    }
    for (int k = 0; k < listed_count; ++k)
        if (visit(listed[k])) return listed[k];
    return -1;
}

// The set flags among hit[from] to hit[to - 1].
PATHCHECK_IN_LOOP int flags_set(const uint8_t* hit, int from, int to) {
    int set = 0;
    for (int k = from; k < to; ++k) set += hit[k];
    return set;
}

// The set flags among the first `count`, which are read eight at a time
// (the flags after them up to a multiple of eight are 0): 0 for a chunk
// without a hit, the common case, found with no more than a test a word.
PATHCHECK_IN_LOOP int chunk_flags_set(const uint8_t* hit, int count) {
    uint64_t any = 0;
    for (int word = 0; word < count; word += 8) {
        uint64_t flags;
        std::memcpy(&flags, hit + word, 8);
        any |= flags;
    }
    return any == 0 ? 0 : flags_set(hit, 0, count);
}

// Where a chunk's box hits, `set` of them, are many, clears the flags of the edges first +
// t that lie strictly on one side of the row's line, keeping the flags as
// they were in `met`; returns the flags to count as the plain scan's hits,
// `met` or `hit` itself. The edges of the chunk follow each other on the
// path.
inline const uint8_t* reject_one_sided(const EdgeBox& box, int first, int count, int set, uint8_t* hit, uint8_t* met,
                                       RowCost& cost) {
    if (set < one_sided_hits) return hit;
    std::memcpy(met, hit, static_cast<size_t>(count));
    clear_one_sided(box.edge, first, count, hit);
    cost.compares += one_sided_cost_per_edge * count;
    return met;
}

// The lowest edge of first..last whose box meets `box` and that `accept`
// takes, or 0, comparing the box of every edge in order: the plain scan.
// Every box hit up to the answer is put to `accept`, or with
// `one_sided_rejects` only those that reject_one_sided leaves, and the
// others are counted as the plain scan's.
template <bool one_sided_rejects = false, typename Accept>
int first_hit_by_edges(EdgeBox box, int first, int last, Accept accept, RowCost& cost) {
    alignas(8) uint8_t hit[box_chunk + box_lanes];
    alignas(8) uint8_t met[box_chunk];
    for (int from = first; from <= last; from += box_chunk) {
        const int count = last - from + 1 < box_chunk ? last - from + 1 : box_chunk;
        box_hits(box_low_x, box_high_x, box_low_y, box_high_y, from, count, box, hit);
        cost.compares += count + chunk_cost;
        const uint8_t* counted = hit;
        int set = 0;
        if (one_sided_rejects) {
            set = chunk_flags_set(hit, count);
            if (set == 0) continue;
            counted = reject_one_sided(box, from, count, set, hit, met, cost);
        }
        bool listed = false;
        const int t = first_flag(hit, count, [&](int t) {
            listed = true;
            if (!one_sided_rejects) cost.pairs += exact_test_cost;
            cost.compares += hit_cost;
            return accept(from + t);
        });
        if (listed) cost.compares += listing_cost;
        if (one_sided_rejects) cost.pairs += exact_test_cost * (t >= 0 ? flags_set(counted, 0, t + 1) : set);
        if (t >= 0) return from + t;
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
