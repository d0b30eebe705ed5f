// A convex polygon of lattice points, close to a circle, from its edges.
#include "families.h"
#include "kit_random.h"
#include "points.h"

namespace pathgen {

using kit_random::random_between;

namespace {

// Edge directions: whole vectors of the upper half plane, no two parallel.
constexpr int max_directions = 8192;
Point direction[max_directions];
int direction_count;

int32_t shared_divisor(int32_t a, int32_t b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const int32_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The vectors with no common divisor whose length lies from 3/4 of `reach`
// to `reach`, pointing up, or right along the axis.
void list_directions(int32_t reach) {
    direction_count = 0;
    const int32_t inner = reach * 3 / 4;
    for (int32_t dy = 0; dy <= reach; ++dy) {
        for (int32_t dx = -reach; dx <= reach; ++dx) {
            if (dy == 0 && dx <= 0) continue;
            const int32_t length_squared = dx * dx + dy * dy;
            if (length_squared < inner * inner || length_squared > reach * reach) continue;
            if (shared_divisor(dx, dy) != 1 || direction_count == max_directions) continue;
            direction[direction_count++] = {dx, dy};
        }
    }
}

// Whether a turns left to b: within the upper half plane, a comes first.
bool comes_before(const Point& a, const Point& b) { return int64_t{a.x} * b.y - int64_t{a.y} * b.x > 0; }

} // namespace

// m directions in angle order, then the same reversed in sign, are the edges
// of a strictly convex 2m-gon: they turn left at every corner and sum to 0.
// An odd n leaves one corner out, which keeps the rest in convex position.
void make_convex(int n) {
    point_count = 0;
    const int m = (n + 1) / 2;
    int32_t reach = 2;
    for (list_directions(reach); direction_count < m; list_directions(reach)) ++reach;
    // The first m of a shuffle are a random choice; insertion sort by angle.
    kit_random::shuffle(direction, direction_count);
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && comes_before(direction[j], direction[j - 1]); --j) {
            const Point kept = direction[j];
            direction[j] = direction[j - 1];
            direction[j - 1] = kept;
        }
    // Corners from the origin; at most 1000 edges of at most 46 units each.
    Point corner[max_points + 1];
    Point at = {0, 0};
    int32_t low_x = 0, high_x = 0, low_y = 0, high_y = 0;
    for (int e = 0; e < 2 * m; ++e) {
        corner[e] = at;
        const Point edge = e < m ? direction[e] : Point{-direction[e - m].x, -direction[e - m].y};
        at = {at.x + edge.x, at.y + edge.y};
        low_x = at.x < low_x ? at.x : low_x;
        high_x = at.x > high_x ? at.x : high_x;
        low_y = at.y < low_y ? at.y : low_y;
        high_y = at.y > high_y ? at.y : high_y;
    }
    // Anywhere within the range.
    const int32_t shift_x = random_between(min_coordinate - low_x, max_coordinate - high_x);
    const int32_t shift_y = random_between(min_coordinate - low_y, max_coordinate - high_y);
    const int left_out = 2 * m == n ? -1 : random_between(0, 2 * m - 1);
    for (int e = 0; e < 2 * m; ++e)
        if (e != left_out) add_point(corner[e].x + shift_x, corner[e].y + shift_y);
}

} // namespace pathgen
