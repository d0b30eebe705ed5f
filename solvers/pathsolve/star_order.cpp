// The path as a star around one point: every other point in the order of
// its direction from it.
//
// Let P be the lowest point, the leftmost of the lowest. Every other point
// lies above P or to its right on P's level, so its direction from P has an
// angle in [0, 180) degrees. The path starts at P and takes the others by
// angle; points on one ray from P go by distance from P, nearest first,
// except on the last ray (the greatest angle), where they go farthest first.
// The points are not all on one line, so the first and the last ray differ.
//
// Why no two edges meet where the checker forbids: the one edge from a point
// on ray A to one on the next ray B lies in the wedge between A and B, which
// is less than 180 degrees wide, and touches each ray only at its own end
// (its ends are on different rays, so its line is neither); it misses P, as
// its ends are not in opposite directions from P. The edges along one ray
// cover the segment from its nearest to its farthest point (from P itself on
// the first and the last ray), each going on in the direction of the one
// before, which the checker allows of edges that follow each other. Wedges of rays that are not next to each other share
// only P, and an edge between two rays holds no P, so such edges never meet.
// Two edges of the wedges before and after ray B meet B only at B's nearest
// and farthest point, where they join the edges along B, so they meet the
// run along B only at its two ends, which they share with it. Last, P's two
// edges go to the first ray's nearest point and come from the last ray's
// nearest point: they share only P, and lie on different rays, so neither
// holds the other's far end; every other edge that reaches the first or the
// last ray meets it away from P. So edges meet only at the ends that
// neighbouring edges share, and no edge turns back over the one before.
#include <algorithm>
#include <cstdint>

#include "pathsolve.h"

namespace pathsolve {

int16_t order[pathcheck::max_points + 1];

namespace {

using pathcheck::point_x;
using pathcheck::point_y;

// The star's centre: the lowest point, the leftmost of them.
int16_t star_centre;

// Differences of 16-bit coordinates need 17 bits, a sum of two of their
// products 36: everything in 64 bits, exactly.
int64_t dx_from_centre(int16_t k) { return int64_t{point_x[k]} - point_x[star_centre]; }
int64_t dy_from_centre(int16_t k) { return int64_t{point_y[k]} - point_y[star_centre]; }

// Positive when b's direction from the centre is counter-clockwise of a's,
// 0 when both lie on one ray (all directions lie in one half-turn).
int64_t centre_turn(int16_t a, int16_t b) {
    return dx_from_centre(a) * dy_from_centre(b) - dy_from_centre(a) * dx_from_centre(b);
}

int64_t centre_distance(int16_t k) {
    return dx_from_centre(k) * dx_from_centre(k) + dy_from_centre(k) * dy_from_centre(k);
}

// By angle from the centre, then nearest first.
bool goes_before(int16_t a, int16_t b) {
    const int64_t turn = centre_turn(a, b);
    if (turn != 0) return turn > 0;
    return centre_distance(a) < centre_distance(b);
}

} // namespace

void star_order() {
    const int n = pathcheck::point_count;
    if (n < 1) return;
    star_centre = 1;
    for (int16_t k = 2; k <= n; ++k)
        if (point_y[k] < point_y[star_centre] || (point_y[k] == point_y[star_centre] && point_x[k] < point_x[star_centre]))
            star_centre = k;
    int16_t next = 1;
    order[next++] = star_centre;
    for (int16_t k = 1; k <= n; ++k)
        if (k != star_centre) order[next++] = k;
    std::sort(order + 2, order + n + 1, goes_before);
    // The last ray is walked back towards the centre.
    int last_ray = n;
    while (last_ray > 2 && centre_turn(order[last_ray - 1], order[n]) == 0) --last_ray;
    std::reverse(order + last_ray, order + n + 1);
}

} // namespace pathsolve
