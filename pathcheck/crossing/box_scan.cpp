#include "box_scan.h"

#include "bound.h"
#include "edge_groups.h"
#include "edge_table.h"
#include "rows_by_groups.h"

namespace pathcheck {

namespace {

// Regrouping a stretch by place costs up to about this many compares.
constexpr int64_t regrouping_cost = regrouping_cost_per_edge * stretch_edges;

// A scan regroups one stretch more each time its rows have covered this many
// pairs. The last stretch goes first: every row scans it.
constexpr int64_t pairs_per_regrouping = pairs_per_regrouping_cost * regrouping_cost;

constexpr auto first_hit_in_groups = [](EdgeBox box, int first, int last, auto accept, RowCost& cost) {
    return first_hit_by_groups(box, first, last, accept, cost);
};

constexpr auto first_hit_in_edges = [](EdgeBox box, int first, int last, auto accept, RowCost& cost) {
    return first_hit_by_edges<true>(box, first, last, accept, cost);
};

} // namespace

int box_scan_row(int i, int first_column) {
    RowCost cost{0, 0};
    return scan_row(i, first_column, first_hit_in_groups, cost);
}

int box_scan_column(int edge, int last) {
    RowCost cost{0, 0};
    return first_hit_by_groups(box_of(edge), 1, last, [edge](int r) { return edges_reported(r, edge); }, cost);
}

EdgePair box_scan() {
    BoxScan scan = box_scan_start();
    RowCost cost{0, 0};
    while (!box_scan_next(scan, cost))
        while (box_scan_regroup_due(scan)) box_scan_regroup(scan, cost);
    return scan.found;
}

BoxScan box_scan_start() { return BoxScan{1, 0, false, EdgePair{0, 0}, 0, 0, false}; }

int64_t box_scan_regrouping_cost() { return regrouping_cost; }

bool box_scan_regroup_due(const BoxScan& scan) {
    if (scan.finished || !scan.grouped) return false;
    if (futile_stretch >= 0) return true;
    const int stretches = (edge_count + stretch_edges - 1) / stretch_edges;
    return scan.regrouped < stretches && scan.pairs >= pairs_per_regrouping * (scan.regrouped + 1);
}

// A stretch that has cost futile compares goes first; otherwise the next
// from the last one down, unless it was tried already.
void box_scan_regroup(BoxScan& scan, RowCost& cost) {
    if (futile_stretch >= 0) {
        const int t = futile_stretch;
        futile_stretch = -1;
        if (group_stretch_by_place(t, false, true)) cost.compares += regrouping_cost;
        return;
    }
    const int stretches = (edge_count + stretch_edges - 1) / stretch_edges;
    const int t = stretches - 1 - scan.regrouped++;
    if (!regrouping_tried[t] && group_stretch_by_place(t)) cost.compares += regrouping_cost;
}

bool box_scan_next(BoxScan& scan, RowCost& cost) {
    const int i = scan.next_row;
    if (scan.finished || i > edge_count - 1) {
        scan.finished = true;
        return true;
    }
    // The groups are made once the rows scanned edge by edge have covered
    // enough pairs to pay for them many times over: an answer in the first
    // rows is found for what the plain scan would cost.
    if (!scan.grouped && scan.pairs >= pairs_per_grouping_cost * grouping_cost_per_edge * edge_count) {
        scan.grouped = true;
        cost.compares += grouping_cost_per_edge * edge_count;
    }
    const int64_t before = cost.pairs;
    const int j = scan.grouped ? scan_row(i, scan.first_column, first_hit_in_groups, cost)
                               : scan_row(i, scan.first_column, first_hit_in_edges, cost);
    scan.pairs += cost.pairs - before;
    scan.next_row = i + 1;
    if (j != 0) {
        scan.found = EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
        scan.finished = true;
    }
    return scan.finished;
}

} // namespace pathcheck
