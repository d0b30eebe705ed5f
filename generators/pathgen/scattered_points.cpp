// Points scattered at random: over a square, or in clusters.
#include "families.h"
#include "kit_random.h"
#include "points.h"

namespace pathgen {

using kit_random::random_between;

namespace {

// x is drawn before y: the order of a call's arguments is the compiler's
// choice, and would change the file from one compiler to another.
bool add_drawn_point(int32_t x_low, int32_t x_high, int32_t y_low, int32_t y_high) {
    const int32_t x = random_between(x_low, x_high);
    const int32_t y = random_between(y_low, y_high);
    return add_point(x, y);
}

// Replaces the last point until the points no longer lie on one line; the
// caller's square holds a point off any line through two others.
void leave_line(int32_t low, int32_t high) {
    while (all_on_one_line()) {
        --point_count;
        while (!add_drawn_point(low, high, low, high)) {
        }
    }
}

void fill_square(int n, int32_t low, int32_t high) {
    while (point_count < n)
        add_drawn_point(low, high, low, high);
    leave_line(low, high);
}

} // namespace

void make_random(int n, int32_t r) {
    point_count = 0;
    fill_square(n, -r, r);
}

void make_largest() {
    point_count = 0;
    add_point(min_coordinate, min_coordinate);
    add_point(min_coordinate, max_coordinate);
    add_point(max_coordinate, min_coordinate);
    add_point(max_coordinate, max_coordinate);
    fill_square(max_points, min_coordinate, max_coordinate);
}

void make_smallest() {
    point_count = 0;
    fill_square(3, -2, 2);
}

void make_clustered(int n) {
    point_count = 0;
    const int clusters = random_between(2, n < 8 ? 2 : 8);
    // Each cluster's square holds four times its share, so few draws repeat.
    int32_t radius = 1;
    while ((2 * radius + 1) * (2 * radius + 1) < 4 * (n / clusters + 1)) ++radius;
    constexpr int max_clusters = 8;
    Point centre[max_clusters];
    for (int c = 0; c < clusters; ++c)
        centre[c] = {random_between(-30000, 30000), random_between(-30000, 30000)};
    // Every cluster gets a point first, so none is empty.
    while (point_count < n) {
        const int c = point_count < clusters ? point_count : random_between(0, clusters - 1);
        add_drawn_point(centre[c].x - radius, centre[c].x + radius, centre[c].y - radius, centre[c].y + radius);
    }
    // Two clusters' squares hold a point off the line through any two.
    while (all_on_one_line()) {
        --point_count;
        while (!add_drawn_point(centre[0].x - radius, centre[0].x + radius, centre[0].y - radius, centre[0].y + radius)) {
        }
    }
}

} // namespace pathgen
