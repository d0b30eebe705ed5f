// A cheap reject after the box compares, for chunks where many boxes meet
// the row's box: an edge whose two ends lie strictly on one side of the
// row's line shares no point with the row's edge. Long edges that point
// every way meet many boxes and few edges; this rejects most of them for a
// few operations an edge, where the exact test costs dozens.
//
// The sides are taken in single precision, four lanes at a time, and trusted
// only beyond their rounding error, so that the reject is exact: an edge it
// keeps goes on to the exact test, which decides.
#pragma once
#include <cstdint>
#include <cstring>

#include "edge_table.h"
#include "lanes.h"

namespace pathcheck {

// A side of more than this is above its rounding error. The coordinates are
// whole and their differences below 2^16, so each difference is exact in
// single precision, each product is below 2^32 and off by at most 2^8, and
// their difference is off by at most 2^9 more: 2^10 in all.
constexpr float side_margin = 4096.0f;

// The most edges cleared in one call.
constexpr int line_chunk = 256;

// Points read at once: the point tables have room for a block read past the
// last point.
constexpr int side_lanes = 8;
// A slot's edge may be up to a group past the last edge, the flags are
// cleared 16 at a time, and a block of points reaches up to side_lanes - 1
// past its last point.
static_assert(16 + 16 + side_lanes <= point_room, "the point tables have room for a block read past the last point");

#ifdef PATHCHECK_VECTORS
// The sides of the points in a block of eight as single floats: the even
// points in the low halves of the 32-bit lanes, the odd ones in the high
// halves, widened by shifts, which both compilers turn into vector code.
inline WideLanes side_classes(const int16_t* x, const int16_t* y, SideLanes line_x, SideLanes line_y, float bx,
                              float by) {
    WideLanes px, py;
    std::memcpy(&px, x, sizeof px);
    std::memcpy(&py, y, sizeof py);
    const SideLanes margin = SideLanes{} + side_margin;
    const auto classes = [&](WideLanes ax, WideLanes ay) {
        const SideLanes side = bx * (__builtin_convertvector(ay, SideLanes) - line_y) -
                               by * (__builtin_convertvector(ax, SideLanes) - line_x);
        return ((side > margin) & 1) | ((side < -margin) & 2);
    };
    const auto low_half = [](WideLanes v) {
        return reinterpret_cast<WideLanes>(reinterpret_cast<UnsignedLanes>(v) << 16) >> 16;
    };
    const WideLanes even = classes(low_half(px), low_half(py));
    const WideLanes odd = classes(px >> 16, py >> 16);
    // Back in the points' order as 16-bit lanes.
    return even | reinterpret_cast<WideLanes>(reinterpret_cast<UnsignedLanes>(odd) << 16);
}
#endif

// Clears hit[t], for t below `count` (at most line_chunk), where edge
// first + t lies strictly on one side of the line through edge i. The flags
// from `count` up to a multiple of 16 must be 0, and stay so; the point
// tables are read up to that multiple and side_lanes past it.
inline void clear_one_sided(int i, int first, int count, uint8_t* hit) {
    // Bit 0 of a point's class: surely left of the line; bit 1: surely right.
    int16_t side_class[line_chunk + 16 + 8];
    const int ax = edge_x[i], ay = edge_y[i];
    const float bx = static_cast<float>(edge_x[i + 1] - ax), by = static_cast<float>(edge_y[i + 1] - ay);
    const int16_t* x = edge_x + first;
    const int16_t* y = edge_y + first;
#ifdef PATHCHECK_VECTORS
    const int blocks = (count + 15) / 16 * 16;
    const SideLanes line_x = SideLanes{} + static_cast<float>(ax), line_y = SideLanes{} + static_cast<float>(ay);
    for (int p = 0; p <= blocks; p += 8) {
        const WideLanes classes = side_classes(x + p, y + p, line_x, line_y, bx, by);
        std::memcpy(side_class + p, &classes, sizeof classes);
    }
    // The two ends of edge first + t are points t and t + 1. Sixteen flags
    // at a time, the 16-bit masks narrowed to 8 by taking their low bytes.
    const auto kept_at = [&](int t) {
        return reinterpret_cast<ByteLanes>((half_lanes_at(side_class + t) & half_lanes_at(side_class + t + 1)) == 0);
    };
    for (int t = 0; t < blocks; t += 16) {
        const ByteLanes kept = __builtin_shufflevector(kept_at(t), kept_at(t + 8), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18,
                                                       20, 22, 24, 26, 28, 30);
        ByteLanes flags;
        std::memcpy(&flags, hit + t, sizeof flags);
        flags &= kept;
        std::memcpy(hit + t, &flags, sizeof flags);
    }
#else
    for (int p = 0; p <= count; ++p) {
        const float side = bx * static_cast<float>(y[p] - ay) - by * static_cast<float>(x[p] - ax);
        side_class[p] = static_cast<int16_t>((side > side_margin) | (side < -side_margin) << 1);
    }
    for (int t = 0; t < count; ++t) hit[t] &= static_cast<uint8_t>((side_class[t] & side_class[t + 1]) == 0);
#endif
}

} // namespace pathcheck
