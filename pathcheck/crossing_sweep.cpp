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

uint64_t point_order[max_points + 1]; // (x, y, position), sortable as one number
uint64_t sort_buffer[max_points + 1];
int digit_count[2048];
int point_rank[max_points + 1];       // by position: index of its place among distinct points
int start_rank[max_points + 1];       // by edge
int end_rank[max_points + 1];
// An edge's ends in sweep order, side by side for the comparisons.
struct SweepEdge {
    int16_t start_x, start_y, end_x, end_y;
};
SweepEdge ends[max_points + 1];
int16_t entry_order[max_points + 1]; // edges by start_rank
int16_t exit_order[max_points + 1];  // edges by end_rank
int rank_count[max_points + 2];
int found_high; // the higher edge of the pair the sweep stopped at
// The edge that meets edge k at its start on the path, and whether an edge
// is present in the current sweep (its entry holds that sweep's serial).
int16_t start_neighbour[max_points + 1];
int present_in[max_points + 1];
int sweep_serial;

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

// Where the entering `edge` goes against the present edge `other`. While
// `other` is present the start of `edge` lies between its ends in sweep
// order, so orientation 0 means the start lies on `other`.
int place_edge(int edge, int other) {
    const SweepEdge& e = ends[edge];
    const SweepEdge& o = ends[other];
    const int64_t sx = e.start_x, sy = e.start_y;
    const int side = sign(orientation(o.start_x, o.start_y, o.end_x, o.end_y, sx, sy));
    if (side != 0) return side;
    if (reported(edge, other)) return 0;
    // Not reported, so the two follow each other on the path and meet in
    // this point, an end of both: the directions of the far ends order them.
    int turn;
    if (o.start_x == sx && o.start_y == sy)
        turn = sign(orientation(sx, sy, o.end_x, o.end_y, e.end_x, e.end_y));
    else
        turn = sign(orientation(o.start_x, o.start_y, sx, sy, e.end_x, e.end_y));
    return turn != 0 ? turn : 1;
}

// Sorts point_order[1..n] by its bits 16 to 47, the coordinates: three
// stable passes of 11 bits each, low digit first.
void sort_points(int n) {
    uint64_t* from = point_order + 1;
    uint64_t* to = sort_buffer + 1;
    for (int shift = 16; shift < 48; shift += 11) {
        std::fill(digit_count, digit_count + 2048, 0);
        for (int k = 0; k < n; ++k) ++digit_count[(from[k] >> shift) & 2047];
        int sum = 0;
        for (int d = 0; d < 2048; ++d) {
            const int count = digit_count[d];
            digit_count[d] = sum;
            sum += count;
        }
        for (int k = 0; k < n; ++k) to[digit_count[(from[k] >> shift) & 2047]++] = from[k];
        std::swap(from, to);
    }
    if (from != point_order + 1) std::copy(from, from + n, point_order + 1);
}

void sort_by_rank(const int* rank_of, int16_t* order, int n, int ranks) {
    std::fill(rank_count, rank_count + ranks + 1, 0);
    for (int k = 1; k <= n; ++k) ++rank_count[rank_of[k] + 1];
    for (int r = 1; r <= ranks; ++r) rank_count[r] += rank_count[r - 1];
    for (int k = 1; k <= n; ++k) order[rank_count[rank_of[k]]++] = static_cast<int16_t>(k);
}

} // namespace

void sweep_prepare() {
    const int n = edge_count;
    for (int k = 1; k <= n; ++k)
        point_order[k] = static_cast<uint64_t>(static_cast<uint16_t>(edge_x[k] ^ 0x8000)) << 32 |
                         static_cast<uint64_t>(static_cast<uint16_t>(edge_y[k] ^ 0x8000)) << 16 |
                         static_cast<uint64_t>(k);
    sort_points(n);
    int ranks = 0;
    for (int k = 1; k <= n; ++k) {
        if (k == 1 || point_order[k] >> 16 != point_order[k - 1] >> 16) ++ranks;
        point_rank[point_order[k] & 0xFFFF] = ranks - 1;
    }
    for (int k = 1; k <= n; ++k) {
        const int a = k, b = k % n + 1;
        const bool forward = point_rank[a] <= point_rank[b];
        const int first = forward ? a : b, second = forward ? b : a;
        start_rank[k] = point_rank[first];
        end_rank[k] = point_rank[second];
        ends[k] = SweepEdge{edge_x[first], edge_y[first], edge_x[second], edge_y[second]};
        start_neighbour[k] = static_cast<int16_t>(forward ? (k == 1 ? n : k - 1) : (k == n ? 1 : k + 1));
    }
    sort_by_rank(start_rank, entry_order, n, ranks);
    sort_by_rank(end_rank, exit_order, n, ranks);
}

int sweep_finds_pair(int red_last, int window_first, int window_last, int64_t& events) {
    const int n = edge_count;
    status_clear();
    ++sweep_serial;
    int entered = 0, exited = 0;
    int64_t handled = 0;
    bool found = false;
    found_high = 0;
    while (exited < n) {
        const bool entry = entered < n && start_rank[entry_order[entered]] <= end_rank[exit_order[exited]];
        const int edge = entry ? entry_order[entered++] : exit_order[exited++];
        if (edge > red_last && (edge < window_first || edge > window_last)) continue;
        ++handled;
        if (entry) {
            // Its neighbour on the path, when present, meets it at its start
            // and usually lies next to it.
            const int near = start_neighbour[edge];
            const bool inserted = near != edge && present_in[near] == sweep_serial
                                      ? status_insert_near(edge, near, place_edge)
                                      : status_insert(edge, place_edge);
            if (!inserted) {
                found = true;
                break;
            }
            present_in[edge] = sweep_serial;
            const int below = status_below(edge), above = status_above(edge);
            if ((below != 0 && reported(below, edge)) || (above != 0 && reported(edge, above))) {
                found = true;
                break;
            }
        } else {
            const int below = status_below(edge), above = status_above(edge);
            status_remove(edge);
            present_in[edge] = 0;
            if (below != 0 && above != 0 && reported(below, above)) {
                found = true;
                break;
            }
        }
    }
    events += handled;
    return found ? found_high : 0;
}
