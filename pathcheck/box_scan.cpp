#include "box_scan.h"

#include <cstring>

#include "edge_table.h"

namespace {

constexpr int chunk = 256;

// hit[t] != 0 when the box of edge first + t meets the given box. A plain
// loop of compares and stores, which the compiler vectorises.
void box_hits(int first, int count, int16_t low_x, int16_t high_x, int16_t low_y, int16_t high_y,
              uint8_t* hit) {
    const int16_t* lx = box_low_x + first;
    const int16_t* hx = box_high_x + first;
    const int16_t* ly = box_low_y + first;
    const int16_t* hy = box_high_y + first;
    for (int t = 0; t < count; ++t)
        hit[t] = static_cast<uint8_t>((lx[t] <= high_x) & (hx[t] >= low_x) & (ly[t] <= high_y) & (hy[t] >= low_y));
    // The flags are read eight at a time.
    for (int t = count; t < (count + 7) / 8 * 8; ++t) hit[t] = 0;
}

// The lowest edge of first..last whose box meets the box of `edge` and that
// `accept` takes, or 0. The hit flags are read eight at a time, so that the
// common case of no hit costs little.
template <typename Accept>
int first_box_hit(int edge, int first, int last, Accept accept) {
    const int16_t low_x = box_low_x[edge], high_x = box_high_x[edge];
    const int16_t low_y = box_low_y[edge], high_y = box_high_y[edge];
    alignas(8) uint8_t hit[chunk + 8];
    for (int from = first; from <= last; from += chunk) {
        const int count = last - from + 1 < chunk ? last - from + 1 : chunk;
        box_hits(from, count, low_x, high_x, low_y, high_y, hit);
        for (int word = 0; word < count; word += 8) {
            uint64_t flags;
            std::memcpy(&flags, hit + word, 8);
            if (flags == 0) continue;
            for (int t = word; t < word + 8; ++t)
                if (hit[t] != 0 && accept(from + t)) return from + t;
        }
    }
    return 0;
}

// Edges that share no point have disjoint closed boxes, or one of them is
// the neighbour on the path; only neighbours and box hits reach the exact
// test. Counts the box hits in `hits`.
int scan_row(int i, int first_column, int64_t& hits) {
    const int n = edge_count;
    if (i + 1 <= n && i + 1 >= first_column && edges_reported(i, i + 1)) return i + 1;
    const int last = i == 1 ? n - 1 : n; // the closing edge comes last in row 1
    const int first = i + 2 > first_column ? i + 2 : first_column;
    const int j = first_box_hit(i, first, last, [i, &hits](int j) {
        ++hits;
        return !edges_apart(i, j) && edges_reported(i, j);
    });
    if (j != 0) return j;
    if (i == 1 && n >= 3 && edges_reported(1, n)) return n;
    return 0;
}

} // namespace

int box_scan_row(int i, int first_column) {
    int64_t hits = 0;
    return scan_row(i, first_column, hits);
}

int box_scan_column(int edge, int last) {
    return first_box_hit(edge, 1, last, [edge](int r) { return edges_reported(r, edge); });
}

EdgePair box_scan() {
    BoxScan scan = box_scan_start();
    box_scan_run(scan, INT64_MAX);
    return scan.found;
}

BoxScan box_scan_start() { return BoxScan{1, 0, false, EdgePair{0, 0}}; }

int64_t box_scan_run(BoxScan& scan, int64_t budget) {
    const int n = edge_count;
    int64_t tested = 0;
    while (!scan.finished && tested < budget) {
        const int i = scan.next_row;
        if (i > n - 1) {
            scan.finished = true;
            break;
        }
        // A box hit costs an exact test, about as much as 16 box compares:
        // counted so, a pair tested costs about the same time on every path.
        int64_t hits = 0;
        const int j = scan_row(i, scan.first_column, hits);
        tested += n - (i + 1 > scan.first_column ? i + 1 : scan.first_column) + 1 + 16 * hits;
        if (j != 0) {
            scan.found = EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
            scan.finished = true;
            break;
        }
        scan.next_row = i + 1;
    }
    return tested;
}
