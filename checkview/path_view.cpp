// The closed path picture: the points and the path to scale, with what the
// checker found drawn in the fault colour.
#include <cstdint>

#include "captured_run.h"
#include "checkrt.h"
#include "path_data.h"
#include "pathcheck.h"
#include "picture_frame.h"
#include "svg_writer.h"
#include "views.h"

using namespace pathcheck;

namespace {

// Point numbers are written beside the points up to this many.
constexpr int labelled_points = 60;
constexpr int drawing_side = picture_width - 2 * margin;
// Room around the points' box for marks on its border: the largest circle, radius 8 with a halo 6
// wide, reaches 11 pixels from its point.
constexpr int pad = 12;

// Maps point coordinates to pixels for px and py, with one factor for both axes so that shapes
// keep their proportions. view_pathcheck must fill it before anything is drawn.
struct Scale {
    int32_t low_x, high_y;
    double factor;
    int top;
};
Scale scale;

double px(int16_t x) { return margin + pad + (x - scale.low_x) * scale.factor; }
// SVG's y grows downwards, so y is measured from the highest point, which lands at top + pad.
double py(int16_t y) { return scale.top + pad + (scale.high_y - y) * scale.factor; }

void put_point(int k) {
    svg_put_px(px(point_x[k]));
    svg_put(" ");
    svg_put_px(py(point_y[k]));
}

// Guards the use of a path value as an index into point_x and point_y, which count from 1.
bool is_point(int32_t k, int n) { return k >= 1 && k <= n; }

// Twice the signed area spanned by two vectors, 0 when they are parallel. It takes 64 bits because
// differences of 16-bit coordinates reach 65535, and their products overflow 32.
int64_t cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; }

// Whether point p lies on the segment from a to b.
bool on_segment(int p, int a, int b) {
    const int64_t c = cross(point_x[b] - point_x[a], point_y[b] - point_y[a], point_x[p] - point_x[a],
                            point_y[p] - point_y[a]);
    // Zero puts p on the endless line through a and b; the box test below then keeps it between
    // them. With a (0,0) and b (4,2), both (2,1) and (6,3) give 0, but 6 lies beyond 4.
    if (c != 0) return false;
    const int16_t low_x = point_x[a] < point_x[b] ? point_x[a] : point_x[b];
    const int16_t high_x = point_x[a] < point_x[b] ? point_x[b] : point_x[a];
    const int16_t low_y = point_y[a] < point_y[b] ? point_y[a] : point_y[b];
    const int16_t high_y = point_y[a] < point_y[b] ? point_y[b] : point_y[a];
    return point_x[p] >= low_x && point_x[p] <= high_x && point_y[p] >= low_y && point_y[p] <= high_y;
}

// Where edges a-b and c-d meet, in pixels: an end of one that lies on the
// other (a touch, or an overlap of collinear edges), else the crossing.
void meeting_place(int a, int b, int c, int d, double& x, double& y) {
    // Each row is an end to test, then the two ends of the other edge. The first hit wins, so
    // overlapping edges get a single mark.
    const int ends[4][3] = {{c, a, b}, {d, a, b}, {a, c, d}, {b, c, d}};
    for (const auto& end : ends) {
        if (on_segment(end[0], end[1], end[2])) {
            x = px(point_x[end[0]]);
            y = py(point_y[end[0]]);
            return;
        }
    }
    const int64_t rx = point_x[b] - point_x[a], ry = point_y[b] - point_y[a];
    const int64_t sx = point_x[d] - point_x[c], sy = point_y[d] - point_y[c];
    // Solves a + t * r = c + u * s for t, the share of the way from a to b. For a (0,0), b (4,4),
    // c (0,4), d (4,0) the division is -16 / -32, so t is 0.5 and the edges meet at (2,2).
    const int64_t denominator = cross(rx, ry, sx, sy);
    // Stays at the middle of a-b when the edges are parallel and there is nothing to divide by.
    double t = 0.5;
    if (denominator != 0)
        t = static_cast<double>(cross(point_x[c] - point_x[a], point_y[c] - point_y[a], sx, sy)) /
            static_cast<double>(denominator);
    // Keeps the mark on edge a-b whatever the division gives.
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    x = px(point_x[a]) + t * (px(point_x[b]) - px(point_x[a]));
    y = py(point_y[a]) + t * (py(point_y[b]) - py(point_y[a]));
}

// A mark stands out of a dense drawing on a white halo.
void put_circle(const char* id, double x, double y, int radius) {
    // The halo comes first because SVG paints later shapes over earlier ones; its stroke of 6
    // shows 1.5 pixels on each side of the coloured 3.
    svg_put("<circle cx=\"");
    svg_put_px(x);
    svg_put("\" cy=\"");
    svg_put_px(y);
    svg_put("\" r=\"");
    svg_put_int(radius);
    svg_put("\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"6\"/>\n");
    svg_put("<circle id=\"");
    svg_put(id);
    svg_put("\" class=\"fault\" cx=\"");
    svg_put_px(x);
    svg_put("\" cy=\"");
    svg_put_px(y);
    svg_put("\" r=\"");
    svg_put_int(radius);
    svg_put("\" fill=\"none\" stroke=\"");
    svg_put(fault_colour);
    svg_put("\" stroke-width=\"3\"/>\n");
}

// Takes point numbers, not positions in the path.
void put_edge(const char* id, int from, int to) {
    svg_put("<line id=\"");
    svg_put(id);
    svg_put("\" class=\"fault\" x1=\"");
    svg_put_px(px(point_x[from]));
    svg_put("\" y1=\"");
    svg_put_px(py(point_y[from]));
    svg_put("\" x2=\"");
    svg_put_px(px(point_x[to]));
    svg_put("\" y2=\"");
    svg_put_px(py(point_y[to]));
    svg_put("\" stroke=\"");
    svg_put(fault_colour);
    svg_put("\" stroke-width=\"2.5\"/>\n");
}

// A point number of the finding, beside its point.
void put_fault_number(int k) {
    svg_put("<text class=\"fault-text\" x=\"");
    // Right of the point and below it, clear of the small label that sits above.
    svg_put_px(px(point_x[k]) + 5);
    svg_put("\" y=\"");
    svg_put_px(py(point_y[k]) + 14);
    svg_put("\">");
    svg_put_int(k);
    svg_put("</text>\n");
}

} // namespace

// Runs the checker first, since the points, path and finding it leaves behind are what gets drawn.
// Then come the notes, the scale and the shapes, and the checker's exit code is returned
// unchanged.
uint16_t view_pathcheck() {
    const uint16_t exit_code = run_captured(pathcheck::run);
    const int n = point_count < 0 ? 0 : point_count;

    // How far the answer was read: the leading numbers that are points.
    int read_count = 0;
    while (read_count < n && is_point(path[read_count + 1], n)) ++read_count;

    // What the checker found.
    int32_t edge[4] = {0, 0, 0, 0};
    const bool crossing = finding == Finding::crossing;
    if (crossing) {
        // Each edge by the points at its two ends.
        edge[0] = path[crossing_pair.first];
        edge[1] = path[edge_end(crossing_pair.first, n)];
        edge[2] = path[crossing_pair.second];
        edge[3] = path[edge_end(crossing_pair.second, n)];
    }
    // Points are numbered from 1, so 0 can stand for no repeat.
    const int32_t repeated = finding == Finding::repeated_point ? path[repeat_position] : 0;
    if (repeated != 0) {
        // Looks for the next place of the same point: in a path starting 3 1 4 1 with
        // repeat_position 2, second moves from 3 to 4. The search ends at read_count at the
        // latest.
        int second = repeat_position + 1;
        while (second < read_count && path[second] != repeated) ++second;
        note_start();
        note_text("point ");
        note_int(repeated);
        note_text(" stands at positions ");
        note_int(repeat_position);
        note_text(" and ");
        note_int(second);
    }
    if (finding == Finding::bad_point_number) {
        note_start("bad-number");
        note_text("position ");
        // The count stopped at the first value outside 1 to n, so the bad one is the next
        // position.
        note_int(read_count + 1);
        note_text(" of the answer holds no point number: points are numbered 1 to ");
        note_int(n);
    }
    if (finding == Finding::premature_end) {
        note_start("missing-number");
        note_text("the answer ends after ");
        note_int(read_count);
        note_text(" of ");
        note_int(n);
        note_text(" numbers");
    }
    if (finding == Finding::read_fault) {
        note_start("unreadable-number");
        note_text("number ");
        note_int(read_count + 1);
        note_text(" of the answer is not an integer");
    }
    if (exit_code > 1) {
        note_start();
        note_text("the input file could not be read to its end: the picture shows what was read");
    }
    if (read_count > 0 && read_count < n) {
        note_start();
        note_text("drawn: the first ");
        note_int(read_count);
        note_text(" positions of the path, not closed");
    }

    // The scale: the points' box fills the drawing's width or height.
    int32_t low_x = 0, high_x = 0, low_y = 0, high_y = 0;
    for (int k = 1; k <= n; ++k) {
        // The first point sets all four bounds, so a box far from the origin is not stretched to
        // 0. With no points they stay 0.
        if (k == 1 || point_x[k] < low_x) low_x = point_x[k];
        if (k == 1 || point_x[k] > high_x) high_x = point_x[k];
        if (k == 1 || point_y[k] < low_y) low_y = point_y[k];
        if (k == 1 || point_y[k] > high_y) high_y = point_y[k];
    }
    int32_t span = high_x - low_x > high_y - low_y ? high_x - low_x : high_y - low_y;
    // Without points, or with all of them in one place, the division below would be by zero.
    if (span < 1) span = 1;
    scale.low_x = low_x;
    scale.high_y = high_y;
    scale.factor = static_cast<double>(drawing_side - 2 * pad) / span;
    // A box 200 wide and 50 high has span 200, so its height takes a quarter of the inner width,
    // plus 24 for the padding.
    const int drawing_height = static_cast<int>((high_y - low_y) * scale.factor) + 2 * pad;
    // py depends on this top, so no point can be placed before the frame is started.
    scale.top = frame_start(drawing_height);

    const int dot = n <= 100 ? 6 : n <= 3000 ? 3 : 2;
    // A single point makes no line; its dot is drawn below.
    if (read_count >= 2) {
        svg_put("<path id=\"path\" fill=\"none\" stroke=\"#3465a4\" stroke-linejoin=\"round\" stroke-width=\"");
        svg_put(n <= 3000 ? "1.5" : "0.6");
        svg_put("\" d=\"M");
        // After the M, SVG reads each further pair of coordinates as a line to that point.
        for (int i = 1; i <= read_count; ++i) {
            svg_put(" ");
            put_point(path[i]);
        }
        // Only a path read whole gets its closing edge.
        if (read_count == n) svg_put(" Z");
        svg_put("\"/>\n");
    }
    // Every point as a round dot: a line of no length with round caps.
    if (n > 0) {
        svg_put("<path id=\"points\" fill=\"none\" stroke=\"#000000\" stroke-linecap=\"round\" stroke-width=\"");
        svg_put_int(dot);
        svg_put("\" d=\"");
        for (int k = 1; k <= n; ++k) {
            svg_put("M");
            put_point(k);
            // A move alone paints nothing; the line of no length gives the round caps something to
            // sit on.
            svg_put("h0");
        }
        svg_put("\"/>\n");
    }
    if (n <= labelled_points) {
        for (int k = 1; k <= n; ++k) {
            svg_put("<text class=\"small\" x=\"");
            svg_put_px(px(point_x[k]) + 4);
            svg_put("\" y=\"");
            svg_put_px(py(point_y[k]) - 4);
            svg_put("\">");
            svg_put_int(k);
            svg_put("</text>\n");
        }
    }
    // The findings are drawn last so that they lie on top of the path and dots.
    if (crossing) {
        put_edge("edge-1", edge[0], edge[1]);
        put_edge("edge-2", edge[2], edge[3]);
        for (int32_t k : edge) put_fault_number(k);
        double x = 0, y = 0;
        meeting_place(edge[0], edge[1], edge[2], edge[3], x, y);
        put_circle("meeting", x, y, 7);
    }
    if (repeated != 0) {
        // Both positions hold the same point, so one circle marks them.
        put_circle("repeated", px(point_x[repeated]), py(point_y[repeated]), 8);
        put_fault_number(repeated);
    }
    frame_end();
    return exit_code;
}
