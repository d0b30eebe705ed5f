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
}

} // namespace

// Edges that share no point have disjoint closed boxes, or one of them is
// the neighbour on the path; only neighbours and box hits reach the exact
// test. The boxes are compared a chunk at a time, and the hit flags read
// eight at a time, so that the common case of no hit costs little.
int box_scan_row(int i) {
    const int n = edge_count;
    if (i + 1 <= n && edges_reported(i, i + 1)) return i + 1;
    const int last = i == 1 ? n - 1 : n; // the closing edge comes last in row 1
    const int16_t low_x = box_low_x[i], high_x = box_high_x[i];
    const int16_t low_y = box_low_y[i], high_y = box_high_y[i];
    alignas(8) uint8_t hit[chunk + 8];
    for (int first = i + 2; first <= last; first += chunk) {
        const int count = last - first + 1 < chunk ? last - first + 1 : chunk;
        box_hits(first, count, low_x, high_x, low_y, high_y, hit);
        for (int t = count; t < (count + 7) / 8 * 8; ++t) hit[t] = 0;
        for (int word = 0; word < count; word += 8) {
            uint64_t flags;
            std::memcpy(&flags, hit + word, 8);
            if (flags == 0) continue;
            for (int t = word; t < word + 8; ++t)
                if (hit[t] != 0 && !edges_apart(i, first + t) && edges_reported(i, first + t)) return first + t;
        }
    }
    if (i == 1 && n >= 3 && edges_reported(1, n)) return n;
    return 0;
}

EdgePair box_scan() {
    BoxScan scan;
    box_scan_start(scan);
    box_scan_run(scan, INT64_MAX);
    return scan.found;
}

void box_scan_start(BoxScan& scan) {
    load_edge_boxes();
    scan.next_row = 1;
    scan.finished = false;
    scan.found = EdgePair{0, 0};
}

bool box_scan_run(BoxScan& scan, int64_t budget) {
    const int n = edge_count;
    int64_t tested = 0;
    while (!scan.finished && tested < budget) {
        const int i = scan.next_row;
        if (i > n - 1) {
            scan.finished = true;
            break;
        }
        const int j = box_scan_row(i);
        if (j != 0) {
            scan.found = EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
            scan.finished = true;
            break;
        }
        tested += n - i;
        scan.next_row = i + 1;
    }
    return scan.finished;
}
