#include "box_scan.h"

#include "edge_table.h"

namespace {

constexpr int block = 16;

} // namespace

// Edges that share no point have disjoint closed boxes, or one of them is
// the neighbour on the path; only neighbours and box hits reach the exact
// test. The blocks are branch-free so that the compiler can vectorise them.
int box_scan_row(int i) {
    const int n = edge_count;
    if (i + 1 <= n && edges_reported(i, i + 1)) return i + 1;
    const int last = i == 1 ? n - 1 : n; // the closing edge comes last in row 1
    const int16_t low_x = box_low_x[i], high_x = box_high_x[i];
    const int16_t low_y = box_low_y[i], high_y = box_high_y[i];
    int j = i + 2;
    for (; j + block - 1 <= last; j += block) {
        int hits = 0;
        for (int t = 0; t < block; ++t)
            hits |= (box_low_x[j + t] <= high_x) & (box_high_x[j + t] >= low_x) &
                    (box_low_y[j + t] <= high_y) & (box_high_y[j + t] >= low_y);
        if (hits == 0) continue;
        for (int t = 0; t < block; ++t)
            if (box_low_x[j + t] <= high_x && box_high_x[j + t] >= low_x && box_low_y[j + t] <= high_y &&
                box_high_y[j + t] >= low_y && edges_reported(i, j + t))
                return j + t;
    }
    for (; j <= last; ++j)
        if (box_low_x[j] <= high_x && box_high_x[j] >= low_x && box_low_y[j] <= high_y &&
            box_high_y[j] >= low_y && edges_reported(i, j))
            return j;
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
