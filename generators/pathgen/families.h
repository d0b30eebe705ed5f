// The families of files: each fills the point table (points.h) with `n`
// points, distinct and not all on one line.
#pragma once
#include <cstdint>

namespace pathgen {

// Uniform over the square -r..r (r up to 32767; (2r+1)^2 >= 2n).
void make_random(int n, int32_t r);
// 1000 points over the whole range, its four corners among them.
void make_largest();
// Three points within -2..2.
void make_smallest();
// A few small dense clusters far apart.
void make_clustered(int n);

// Two to four lines of many points each, in different directions.
void make_collinear(int n);
// Along one long line, each point at most one unit above or below it.
void make_nearly_collinear(int n);
// n - 1 points on one vertical line, one a unit beside it.
void make_vertical(int n);

// The corners of a strictly convex polygon whose edges all have about the
// same length: close to a circle.
void make_convex(int n);

} // namespace pathgen
