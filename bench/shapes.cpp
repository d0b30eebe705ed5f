#include "shapes.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "crossing/edge_groups.h"
#include "path_data.h"

using namespace pathcheck;

const char* shape_name(Shape shape) {
    switch (shape) {
    case Shape::circle: return "circle";
    case Shape::star: return "star";
    case Shape::spiky_star: return "spiky_star";
    case Shape::late_crossing: return "late_crossing";
    case Shape::tangle: return "tangle";
    case Shape::comb: return "comb";
    case Shape::comb_late: return "comb_late";
    case Shape::wedges: return "wedges";
    case Shape::nested: return "nested";
    case Shape::nested_late: return "nested_late";
    case Shape::snake: return "snake";
    case Shape::first_row_last: return "first_row_last";
    case Shape::early_row_last: return "early_row_last";
    case Shape::spiral: return "spiral";
    case Shape::spiral_late: return "spiral_late";
    case Shape::hooks: return "hooks";
    case Shape::hooks_tangle: return "hooks_tangle";
    case Shape::hooks_fold_deep: return "hooks_fold_deep";
    }
    return "";
}

bool shape_is_simple(Shape shape) {
    return shape == Shape::circle || shape == Shape::star || shape == Shape::spiky_star || shape == Shape::comb ||
           shape == Shape::wedges || shape == Shape::nested || shape == Shape::snake || shape == Shape::spiral ||
           shape == Shape::hooks;
}

namespace {

uint64_t state;

uint32_t draw() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
}

int count; // points placed so far

// The next point of the path.
void add(int x, int y) {
    ++count;
    point_x[count] = static_cast<int16_t>(x);
    point_y[count] = static_cast<int16_t>(y);
    path[count] = static_cast<int16_t>(count);
}

// Every point at its own angle, radii at least 10000: the rounding to whole
// coordinates keeps the angles in order, so the polygon is simple.
void place(int k, int n, double radius) {
    const double angle = 6.283185307179586 * (k - 1) / n;
    add(static_cast<int>(std::lround(radius * std::cos(angle))), static_cast<int>(std::lround(radius * std::sin(angle))));
}

void make_star(Shape shape, int n) {
    for (int k = 1; k <= n; ++k) {
        double radius = 32000;
        if (shape == Shape::spiky_star)
            radius = k % 2 == 0 ? 32000 : 10000;
        else if (shape == Shape::star || shape == Shape::late_crossing || shape == Shape::tangle)
            radius = 10000 + draw() % 22001;
        place(k, n, radius);
    }
}

// Closes a zigzag that ended at height `top` by a frame around it on the
// right, below and to the left, ending next to the first point (x0, y0);
// `extra` more points lie on the bottom side, so that any count fits.
void close_frame(int right, int top, int x0, int y0, int extra) {
    add(right, top);
    add(right, y0 - 2);
    for (int e = 1; e <= extra; ++e) add(right - e * 2, y0 - 2);
    add(x0 - 1, y0 - 2);
}

// Left ends on one vertical line, right ends on another, rising by 1 per
// edge: every edge spans the sweep, so the status holds all of them.
void make_comb(int n) {
    const int teeth = (n - 3) / 2;
    const int x0 = -16000, x1 = 16000, y0 = -16383;
    for (int k = 0; k < teeth; ++k) {
        add(x0, y0 + 2 * k);
        add(x1, y0 + 2 * k + 1);
    }
    close_frame(x1 + 2, y0 + 2 * teeth, x0, y0, n - 3 - 2 * teeth);
}

// Each tooth: a long edge to its tip, a long edge back 2 units higher, and
// a unit step up to the next tooth.
void make_wedges(int n) {
    const int teeth = (n - 3) / 3;
    const int x0 = -16000, x1 = 16000, y0 = -16383;
    for (int k = 0; k < teeth; ++k) {
        add(x0, y0 + 3 * k);
        add(x1, y0 + 3 * k + 1);
        add(x0, y0 + 3 * k + 2);
    }
    close_frame(x1 + 2, y0 + 3 * teeth, x0, y0, n - 3 - 3 * teeth);
}

// Edge k spans from x0 + k/2 to x1 - k/2: the stretches are nested, so the
// edges enter in one order and leave in the reverse.
void make_nested(int n) {
    const int teeth = (n - 3) / 2;
    const int x0 = -16383, x1 = 16383, y0 = -16383;
    for (int k = 0; k < teeth; ++k) {
        add(x0 + k, y0 + 2 * k);
        add(x1 - k, y0 + 2 * k + 1);
    }
    close_frame(x1 + 1, y0 + 2 * teeth, x0, y0, n - 3 - 2 * teeth);
}

// Rows 0..h-1 of columns 1..w-1 in turn left to right and back, column 0 on
// the way down; h even. The points are 2 apart, so an odd count puts its
// last point beside column 0.
void make_snake(int n) {
    const int even = n - n % 2;
    int rows = 2;
    for (int h = 2; h * h <= even; h += 2)
        if (even % h == 0) rows = h;
    const int columns = even / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < columns; ++c) add(2 * (r % 2 == 0 ? c : columns - c), 2 * r);
    for (int r = rows - 1; r >= 1; --r) add(0, 2 * r);
    add(0, 0);
    // The path starts at (0, 0).
    const int16_t last = path[count];
    for (int i = count; i > 1; --i) path[i] = path[i - 1];
    path[1] = last;
    if (n % 2 == 1) add(-1, 1);
}

// A square spiral with arms 4 apart, corners only, from the centre out,
// then back in along the middle between its arms: a thick spiral arm whose
// two sides are the polygon. A group of consecutive edges on the way out
// runs round the centre, so its box holds every edge before it, which the
// brute force meets in that order, yet no edge's box meets another's.
void make_spiral(int n) {
    const int corners = (n - 2) / 2; // each side: 0..corners
    const int direction_x[4] = {1, 0, -1, 0}, direction_y[4] = {0, 1, 0, -1};
    int x = 0, y = 0;
    // Out, recording each corner's offset to the middle of the way back:
    // 2 units along the outer normals of the sides that meet there.
    static int back_x[max_points], back_y[max_points];
    for (int k = 0; k <= corners; ++k) {
        add(x, y);
        const int in = (k + 3) % 4, out = k % 4;
        // The centre has no side coming in: its offset is along one normal.
        const int normal_x = direction_y[out] + (k == 0 ? 0 : direction_y[in]);
        const int normal_y = -direction_x[out] - (k == 0 ? 0 : direction_x[in]);
        back_x[k] = x + 2 * normal_x;
        back_y[k] = y + 2 * normal_y;
        const int length = 4 * ((k + 2) / 2);
        x += length * direction_x[out];
        y += length * direction_y[out];
    }
    if (n % 2 == 1) add((point_x[count] + back_x[corners]) / 2, (point_y[count] + back_y[corners]) / 2);
    for (int k = corners; k >= 0; --k) add(back_x[k], back_y[k]);
}

// Hooks opening to the left, nested from the inside out and taken in turn
// down and up, each one group of 16 edges: every hook's box holds the
// hooks inside it, though no edge of the one meets the box of an edge of the
// others. Between two hooks a wiggle of 16 short edges keeps to its own thin
// band, so a row meets the box of every other group after it and the boxes
// of none of their edges. Once a stretch a wiggle
// reaches out to the far left, so that no stretch's box is small enough
// for its groups to seem worth regrouping. The path then leaves round the
// right, through points far right (in random order when `tangle`), and
// comes back above. Returns the position of the second point on a straight
// side from `fold_from` on; swapping it with the next folds the path back
// there.
int make_hooks(int n, bool tangle, int fold_from) {
    const int x0 = 6000, width = 2000, gap = 4, far_x = 20000;
    const int spare = n / 10 + 8; // the points after the hooks
    add(x0 - 50, 0);
    int fold = 0;
    int y_next = 0;
    for (int m = 1; count + 32 + spare <= n; ++m) {
        // Odd hooks run from the top down, even ones from the bottom up.
        const int up = m % 2 == 1 ? 1 : -1;
        const int right = x0 + width + m * gap, first_y = up * m * gap, last_y = -first_y;
        if (fold == 0 && count >= fold_from) fold = count + 2;
        for (int k = 0; k < 5; ++k) add(x0 + (right - x0) * k / 5, first_y);
        const int side = m == 1 ? 5 : 6; // the first hook shares its group with edge 1
        for (int k = 0; k < side; ++k) add(right, first_y + (last_y - first_y) * k / side);
        for (int k = 0; k < 5; ++k) add(right - (right - x0) * k / 5, last_y);
        // The wiggle, outwards of the hook's end, to the next hook's start.
        add(x0, last_y);
        const int out = -up;
        for (int k = 1; k <= 7; ++k) add(x0 - 2 * k, last_y + out);
        add((count - 1) % pathcheck::stretch_edges < 64 && up == 1 ? -32768 : x0 - 16, last_y + out);
        for (int k = 1; k <= 6; ++k) add(x0 - 2 * (8 - k), last_y + 3 * out);
        y_next = last_y + gap * out;
    }
    add(x0, y_next);
    const int top = (y_next < 0 ? -y_next : y_next) + 100;
    if (y_next < 0) {
        add(x0, -top);
        add(x0 + width + top, -top);
        add(x0 + width + top, top);
    } else {
        add(x0, top);
    }
    add(far_x, top);
    for (int k = 0; count < n - 2; ++k) {
        if (tangle)
            add(far_x + static_cast<int>(draw() % 12000), -30000 + static_cast<int>(draw() % 60000));
        else
            add(far_x + 1 + k, top + 1);
    }
    add(far_x, top + 300);
    add(x0 - 50, top + 300);
    return fold;
}

} // namespace

void make_shape(Shape shape, int n) {
    state = 12345;
    count = 0;
    point_count = static_cast<int16_t>(n);
    switch (shape) {
    case Shape::comb:
    case Shape::comb_late:
    case Shape::first_row_last:
    case Shape::early_row_last: make_comb(n); break;
    case Shape::wedges: make_wedges(n); break;
    case Shape::nested:
    case Shape::nested_late: make_nested(n); break;
    case Shape::snake: make_snake(n); break;
    case Shape::spiral:
    case Shape::spiral_late: make_spiral(n); break;
    case Shape::hooks: make_hooks(n, false, n); break;
    case Shape::hooks_tangle:
    case Shape::hooks_fold_deep: {
        const int fold = make_hooks(n, true, shape == Shape::hooks_tangle ? n / 16 : n / 5 * 3);
        if (fold != 0) std::swap(path[fold], path[fold + 1]);
        break;
    }
    default: make_star(shape, n); break;
    }
    if (shape == Shape::late_crossing || shape == Shape::comb_late || shape == Shape::nested_late ||
        shape == Shape::spiral_late)
        std::swap(path[n - 20], path[n - 18]);
    if (shape == Shape::tangle)
        for (int i = n - n / 5; i < n; ++i) std::swap(path[i], path[i + static_cast<int>(draw() % (n - i + 1))]);
    // The comb's first tooth reaches past the frame's right side, the edge
    // that the sweep meets last.
    if (shape == Shape::first_row_last) point_x[2] = static_cast<int16_t>(point_x[2] + 3);
    // Tooth k starts edge 2k + 1; its right end is point 2k + 2.
    if (shape == Shape::early_row_last) point_x[n / 40 * 2 + 2] = static_cast<int16_t>(point_x[n / 40 * 2 + 2] + 3);
}
