// The crossing pass as a brute force over the edge table: every pair in the
// loop's order, with a cheap bounding-box reject in front of the exact test.
// It can run in pieces, so that another search can run alongside it.
#pragma once
#include <cstdint>

#include "passes.h"

// The first partner j > i of edge i in the loop's order, or 0; the boxes
// must be loaded.
int box_scan_row(int i);

// The whole pass over the loaded edge table.
EdgePair box_scan();

// A brute force that runs a row at a time.
struct BoxScan {
    int next_row;   // the first row not yet scanned
    bool finished;  // the answer is in `found`
    EdgePair found; // first == 0: no pair
};

// Also fills the edges' boxes, which box_scan_row needs.
void box_scan_start(BoxScan& scan);

// Scans whole rows until about `budget` pairs have been tested or the scan
// is finished; returns `finished`.
bool box_scan_run(BoxScan& scan, int64_t budget);
