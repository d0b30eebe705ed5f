// Exact tests on the points of the path. Arguments are positions in `path`
// (1 to N), not point numbers; nothing here reads or writes a file.
#pragma once
#include <cstdint>

namespace pathcheck {

// P(p) lies on the closed segment P(q)P(r), ends included.
bool on_segment(int16_t p, int16_t q, int16_t r);

// P(c) and P(d) are not strictly on one side of the line through P(a), P(b).
bool straddles(int16_t a, int16_t b, int16_t c, int16_t d);

// Edge P(a)P(b) and edge P(c)P(d) share a point they may not share: edges
// that follow each other on the path may share only their common end.
bool segments_cross(int16_t a, int16_t b, int16_t c, int16_t d);

} // namespace pathcheck
