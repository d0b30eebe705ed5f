/*
 * Searches the edge table row by row for the first pair of edges that is reported; box_scan
 * repeats box_scan_next, which keeps its place in the BoxScan, so a caller can also stop between
 * rows.
 */
#include "box_scan.h"

#include "edge_table.h"

namespace {

constexpr auto first_hit_in_blocks = [](EdgeBox box, int first, int last, auto accept, int64_t& compares) {
    return first_hit_by_blocks(box, first, last, accept, compares);
};

} // namespace

int box_scan_row(int i, int first_column) {
    RowCost cost{0, 0};
    return scan_row(i, first_column, first_hit_in_blocks, cost);
}

int box_scan_column(int edge, int last) {
    int64_t compares = 0;
    return first_hit_by_blocks(box_of(edge), 1, last, [edge](int r) { return edges_reported(r, edge); }, compares);
}

EdgePair box_scan() {
    BoxScan scan = box_scan_start();
    RowCost cost{0, 0};
    while (!box_scan_next(scan, cost)) {
    }
    return scan.found;
}

BoxScan box_scan_start() { return BoxScan{1, 0, false, EdgePair{0, 0}}; }

bool box_scan_next(BoxScan& scan, RowCost& cost) {
    const int i = scan.next_row;
    // The last edge has no later partner, so rows end at edge_count - 1; with one edge the first
    // call finishes and found stays {0, 0}.
    if (scan.finished || i > edge_count - 1) {
        scan.finished = true;
        return true;
    }
    const int j = scan_row(i, scan.first_column, first_hit_in_blocks, cost);
    scan.next_row = i + 1;
    if (j != 0) {
        scan.found = EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
        scan.finished = true;
    }
    return scan.finished;
}
