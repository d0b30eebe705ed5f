// Points on lines, or close to one: where orientation tests meet zero.
#include "families.h"
#include "kit_random.h"
#include "points.h"

namespace pathgen {

using kit_random::random_between;

namespace {

int32_t common_divisor(int32_t a, int32_t b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const int32_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A whole step along a line: both parts small, one of them not 0, with no
// common divisor, so that the line's points are base + t * step. A braced
// list, unlike a call's arguments, is taken in order: x is drawn first.
Point line_step() {
    for (;;) {
        const Point step = {random_between(-5, 5), random_between(-5, 5)};
        if (common_divisor(step.x, step.y) == 1) return step;
    }
}

// Rounds down, for negative numerators too.
int64_t floor_divide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

} // namespace

// Lines of different directions: two points of another line than the first
// are not both on it, so not all points lie on one line.
void make_collinear(int n) {
    point_count = 0;
    constexpr int max_lines = 4;
    int most_lines = n / 2 < max_lines ? n / 2 : max_lines;
    if (most_lines < 2) most_lines = 2;
    const int lines = random_between(2, most_lines);
    Point base[max_lines], step[max_lines];
    for (int k = 0; k < lines; ++k) {
        base[k] = {random_between(-10000, 10000), random_between(-10000, 10000)};
        bool parallel = true;
        while (parallel) {
            step[k] = line_step();
            parallel = false;
            for (int j = 0; j < k; ++j)
                if (step[j].x * step[k].y - step[j].y * step[k].x == 0) parallel = true;
        }
    }
    // Two points for each line first; then the first line takes about half
    // of the rest. |t| <= 4000 keeps each point within 30000 of the centre.
    while (point_count < n) {
        int k = point_count / 2;
        if (k >= lines) k = random_between(0, 1) == 0 ? 0 : random_between(0, lines - 1);
        const int32_t t = random_between(-4000, 4000);
        add_point(base[k].x + t * step[k].x, base[k].y + t * step[k].y);
    }
    // A point where the second line meets the first, or three points in all,
    // may leave them on one line: the last moves along the second line.
    while (all_on_one_line()) {
        --point_count;
        bool added = false;
        while (!added) {
            const int32_t t = random_between(-4000, 4000);
            added = add_point(base[1].x + t * step[1].x, base[1].y + t * step[1].y);
        }
    }
}

// y = x * p / q rounded down, then -1, 0 or +1; distinct x, so distinct
// points. |p| <= q keeps y within the range.
void make_nearly_collinear(int n) {
    point_count = 0;
    const int32_t q = random_between(1, 1000);
    const int32_t p = random_between(-q, q);
    const int32_t c = random_between(-500, 500);
    while (point_count < n) {
        const int32_t x = random_between(-32000, 32000);
        const int64_t on_line = floor_divide(int64_t{x} * p, q) + c;
        add_point(x, static_cast<int32_t>(on_line + random_between(-1, 1)));
    }
    // Should every offset have kept to one line, one point moves off it.
    if (all_on_one_line()) {
        Point& moved = points[point_count / 2];
        moved.y += moved.y < 0 ? 1 : -1;
    }
}

void make_vertical(int n) {
    point_count = 0;
    const int32_t x = random_between(min_coordinate + 1, max_coordinate - 1);
    while (point_count < n - 1) add_point(x, random_between(min_coordinate, max_coordinate));
    const int32_t beside = random_between(0, 1) == 0 ? x - 1 : x + 1;
    add_point(beside, random_between(min_coordinate, max_coordinate));
}

} // namespace pathgen
