/*
 * Loads the edge table, then chooses between two searches by the number of edges.
 */
#include "fast_crossing_pass.h"

#include "bound.h"
#include "box_scan.h"
#include "crossing_search.h"
#include "edge_table.h"

namespace pathcheck {

EdgePair fast_crossing_pass() {
    load_edge_table();
    // A count equal to the threshold already goes to crossing_search.
    if (edge_count < search_threshold) return box_scan();
    return crossing_search();
}

} // namespace pathcheck
