#include "crossing_sweep.h"

#include <algorithm>

#include "edge_table.h"
#include "status_tree.h"

// The sweep line is tilted a little, so points come in (x, then y) order and
// an upright edge needs no special case. An edge enters at its smaller end
// and leaves at its larger end; at one point every entry comes before every
// exit, so that edges touching there are still both present. Every pair of
// edges that becomes adjacent is put to the loop's own predicate, so a pair
// is only ever reported when the loop would report it.

namespace {

// Everything the sweep needs of one edge, side by side: its ends in sweep
// order, their ranks among the distinct points, and the edge that meets it
// at its start on the path. Tables are 16-bit where they can be, so that a
// short path touches few pages.
struct SweepEdge {
    int16_t start_x, start_y, end_x, end_y;
    int16_t start_rank, end_rank;
    int16_t start_neighbour;
};
SweepEdge ends[max_points + 1];

int16_t by_point[max_points + 1];    // positions in (x, y) order
int16_t sort_buffer[max_points + 1];
int16_t point_rank[max_points + 1];  // by position: index of its point among distinct points
int16_t entry_order[max_points + 1]; // edges by start rank
int16_t exit_order[max_points + 1];  // edges by end rank
int16_t rank_count[max_points + 2];
int digit_count[256];
uint8_t present[max_points + 1]; // the edge is in the status
int found_high; // the higher edge of the pair the sweep stopped at

int higher(int a, int b) { return a < b ? b : a; }

// The loop's predicate on two edges; remembers a reported pair.
bool reported(int a, int b) {
    if (!edge_pair_reported(a, b)) return false;
    found_high = higher(a, b);
    return true;
}

int sign(int64_t value) { return (value > 0) - (value < 0); }

// Twice the signed area of (a, b, c): positive when c lies left of a->b.
int64_t orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The start of the entering `edge` lies on the line of `other`: either the
// pair is reported, or the two follow each other on the path and meet in
// this point, an end of both, and the directions of the far ends order them.
[[gnu::noinline]] int place_on_line(int edge, int other) {
    if (reported(edge, other)) return 0;
    const SweepEdge& e = ends[edge];
    const SweepEdge& o = ends[other];
    const int64_t sx = e.start_x, sy = e.start_y;
    int turn;
    if (o.start_x == sx && o.start_y == sy)
        turn = sign(orientation(sx, sy, o.end_x, o.end_y, e.end_x, e.end_y));
    else
        turn = sign(orientation(o.start_x, o.start_y, sx, sy, e.end_x, e.end_y));
    return turn != 0 ? turn : 1;
}

// Where the entering `edge` goes against the present edge `other`. While
// `other` is present the start of `edge` lies between its ends in sweep
// order, so orientation 0 means the start lies on `other`.
int place_edge(int edge, int other) {
    const SweepEdge& e = ends[edge];
    const SweepEdge& o = ends[other];
    const int side = sign(orientation(o.start_x, o.start_y, o.end_x, o.end_y, e.start_x, e.start_y));
    return side != 0 ? side : place_on_line(edge, other);
}

// One byte of a coordinate, in an order that sorts as unsigned.
int coordinate_byte(int position, int pass) {
    const int value = static_cast<uint16_t>((pass < 2 ? edge_y[position] : edge_x[position]) ^ 0x8000);
    return pass % 2 == 0 ? value & 255 : value >> 8;
}

// Positions in (x, then y) order: four stable passes, one byte each, the
// lowest byte of y first.
void sort_points(int n) {
    int16_t* from = by_point + 1;
    int16_t* to = sort_buffer + 1;
    for (int k = 0; k < n; ++k) from[k] = static_cast<int16_t>(k + 1);
    for (int pass = 0; pass < 4; ++pass) {
        std::fill(digit_count, digit_count + 256, 0);
        for (int k = 0; k < n; ++k) ++digit_count[coordinate_byte(from[k], pass)];
        int sum = 0;
        for (int d = 0; d < 256; ++d) {
            const int count = digit_count[d];
            digit_count[d] = sum;
            sum += count;
        }
        for (int k = 0; k < n; ++k) to[digit_count[coordinate_byte(from[k], pass)]++] = from[k];
        std::swap(from, to);
    }
    // An even number of passes leaves the order in by_point.
}

int rank_of(int edge, bool at_start) { return at_start ? ends[edge].start_rank : ends[edge].end_rank; }

// Edges by the rank of their start or of their end, by counting.
void sort_by_rank(int16_t* order, int n, int ranks, bool at_start) {
    std::fill(rank_count, rank_count + ranks + 1, 0);
    for (int k = 1; k <= n; ++k) ++rank_count[rank_of(k, at_start) + 1];
    for (int r = 1; r <= ranks; ++r) rank_count[r] = static_cast<int16_t>(rank_count[r] + rank_count[r - 1]);
    for (int k = 1; k <= n; ++k) order[rank_count[rank_of(k, at_start)]++] = static_cast<int16_t>(k);
}

} // namespace

void sweep_prepare() {
    const int n = edge_count;
    sort_points(n);
    int ranks = 0;
    for (int k = 1; k <= n; ++k) {
        const int position = by_point[k], before = by_point[k - 1];
        if (k == 1 || edge_x[position] != edge_x[before] || edge_y[position] != edge_y[before]) ++ranks;
        point_rank[position] = static_cast<int16_t>(ranks - 1);
    }
    for (int k = 1; k <= n; ++k) {
        const int a = k, b = k == n ? 1 : k + 1;
        const bool forward = point_rank[a] <= point_rank[b];
        const int first = forward ? a : b, second = forward ? b : a;
        ends[k] = SweepEdge{edge_x[first],      edge_y[first],       edge_x[second], edge_y[second],
                            point_rank[first], point_rank[second],
                            static_cast<int16_t>(forward ? (k == 1 ? n : k - 1) : (k == n ? 1 : k + 1))};
    }
    sort_by_rank(entry_order, n, ranks, true);
    sort_by_rank(exit_order, n, ranks, false);
}

int sweep_finds_pair(int red_last, int window_first, int window_last, int64_t& events) {
    const int n = edge_count;
    status_clear();
    std::fill(present + 1, present + n + 1, 0);
    int entered = 0, exited = 0;
    int64_t handled = 0;
    bool found = false;
    found_high = 0;
    while (exited < n) {
        const bool entry = entered < n && ends[entry_order[entered]].start_rank <= ends[exit_order[exited]].end_rank;
        const int edge = entry ? entry_order[entered++] : exit_order[exited++];
        if (edge > red_last && (edge < window_first || edge > window_last)) continue;
        ++handled;
        if (entry) {
            // Its neighbour on the path, when present, meets it at its start
            // and usually lies next to it.
            const int near = ends[edge].start_neighbour;
            const bool inserted = near != edge && present[near] != 0
                                      ? status_insert_near(edge, near, place_edge)
                                      : status_insert(edge, place_edge);
            if (!inserted) {
                found = true;
                break;
            }
            present[edge] = 1;
            const int below = status_below(edge), above = status_above(edge);
            if ((below != 0 && reported(below, edge)) || (above != 0 && reported(edge, above))) {
                found = true;
                break;
            }
        } else {
            const int below = status_below(edge), above = status_above(edge);
            status_remove(edge);
            present[edge] = 0;
            if (below != 0 && above != 0 && reported(below, above)) {
                found = true;
                break;
            }
        }
    }
    events += handled;
    return found ? found_high : 0;
}
