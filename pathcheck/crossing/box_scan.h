// The crossing pass as a brute force over the edge table: every pair in the
// loop's order, with bounding-box rejects in front of the exact test: of
// stretches and groups of edges (edge_groups.h), then of edges. It can run
// in pieces, so that another search can run alongside it.
#pragma once
#include <cstdint>

#include "box_rows.h"
#include "edge_pair.h"

namespace pathcheck {

// The first partner j > i of edge i in the loop's order, or 0, among the
// partners from `first_column` on: the caller knows there is none before.
int box_scan_row(int i, int first_column = 0);

// The lowest partner of `edge` among edges 1..last, 0 for none.
int box_scan_column(int edge, int last);

// The whole pass over the loaded edge table.
EdgePair box_scan();

// A brute force that runs a row at a time.
struct BoxScan {
    int next_row;     // the first row not yet scanned
    int first_column; // rows below it have no partner below it
    bool finished;    // the answer is in `found`
    EdgePair found;   // first == 0: no pair
    int64_t pairs;    // the pairs of the rows scanned, as the plain scan counts them
    int regrouped;    // the stretches from the last one down offered to group_stretch_by_place
    bool grouped;     // the rows are scanned by groups: the first ones edge by edge
};

BoxScan box_scan_start();

// What regrouping one stretch costs, in compares.
int64_t box_scan_regrouping_cost();

// Whether the rows scanned have paid for regrouping one more stretch.
bool box_scan_regroup_due(const BoxScan& scan);

// Regroups the next stretch by place, adding what it cost to `cost`.
void box_scan_regroup(BoxScan& scan, RowCost& cost);

// Scans the next row, adding what it cost to `cost`. True when the scan is
// finished. Regrouping is left to the caller, who decides when it is paid.
bool box_scan_next(BoxScan& scan, RowCost& cost);

} // namespace pathcheck
