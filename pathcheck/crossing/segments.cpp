#include "segments.h"

#include "path_data.h"

namespace pathcheck {

// Differences of two 16-bit coordinates need 17 bits and their products 33,
// so all arithmetic is done in 64 bits: every coordinate is judged exactly.
namespace {

int64_t x_at(int16_t position) { return point_x[path[position]]; }
int64_t y_at(int16_t position) { return point_y[path[position]]; }

int sign(int64_t value) { return (value > 0) - (value < 0); }

// Cross product of the directions P(a)->P(b) and P(c)->P(d).
int64_t direction_cross(int16_t a, int16_t b, int16_t c, int16_t d) {
    return (x_at(b) - x_at(a)) * (y_at(d) - y_at(c)) - (x_at(d) - x_at(c)) * (y_at(b) - y_at(a));
}

} // namespace

bool on_segment(int16_t p, int16_t q, int16_t r) {
    const int64_t ux = x_at(q) - x_at(p), uy = y_at(q) - y_at(p);
    const int64_t vx = x_at(r) - x_at(p), vy = y_at(r) - y_at(p);
    if (ux * vy - vx * uy != 0) return false;
    // On the line: inside exactly when the two ends lie in opposite
    // directions from P(p), or one of them is P(p) itself.
    return ux * vx + uy * vy <= 0;
}

bool straddles(int16_t a, int16_t b, int16_t c, int16_t d) {
    const int64_t ux = x_at(b) - x_at(a), uy = y_at(b) - y_at(a);
    const int64_t s1 = (x_at(c) - x_at(a)) * uy - (y_at(c) - y_at(a)) * ux;
    const int64_t s2 = (x_at(d) - x_at(a)) * uy - (y_at(d) - y_at(a)) * ux;
    // Compared by sign: the product of two such values could pass 64 bits.
    return sign(s1) * sign(s2) <= 0;
}

bool segments_cross(int16_t a, int16_t b, int16_t c, int16_t d) {
    // Positions name the same point exactly when they are equal, since the
    // path lists each point once; equal coordinates are no shared end.
    if (c == b) return on_segment(a, c, d) || on_segment(d, a, b);
    if (a == d) return on_segment(b, c, d) || on_segment(c, a, b);
    if (direction_cross(a, b, c, d) == 0)
        return on_segment(a, c, d) || on_segment(b, c, d) || on_segment(c, a, b) ||
               on_segment(d, a, b);
    return straddles(a, b, c, d) && straddles(c, d, a, b);
}

} // namespace pathcheck
