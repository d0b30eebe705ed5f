/*
 * Scans one row per first edge, lowest first, and stops at the first row with a hit.
 */
#include "reference_passes.h"

#include "crossing/box_rows.h"

namespace pathcheck {

EdgePair plain_box_scan() {
    RowCost cost{0, 0};
    return plain_box_scan(cost);
}

EdgePair plain_box_scan(RowCost& cost) {
    const auto first_hit = [](EdgeBox box, int first, int last, auto accept, RowCost& counted) {
        return first_hit_by_edges(box, first, last, accept, counted);
    };
    // The last edge has no later partner, so with fewer than two edges no row runs.
    for (int i = 1; i <= edge_count - 1; ++i) {
        const int j = scan_row(i, 0, first_hit, cost);
        if (j != 0) return EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
    }
    return EdgePair{0, 0};
}

} // namespace pathcheck
