/*
 * Looks for a repeated point, then for a crossing pair of edges, recording each finding in shared
 * variables before passing the points concerned to reject.
 */
#include "crossing/fast_crossing_pass.h"
#include "fast_repeat_pass.h"
#include "judging.h"
#include "messages.h"
#include "path_data.h"
#include "steps.h"

namespace pathcheck {

void check_path() {
    const int16_t repeated = fast_repeat_pass();
    // Position 0 stands for no repeat, as first == 0 does for no pair below.
    if (repeated != 0) {
        finding = Finding::repeated_point;
        repeat_position = repeated;
        reject(repeated_point, path[repeated]);
    }
    const EdgePair pair = fast_crossing_pass();
    if (pair.first != 0) {
        finding = Finding::crossing;
        crossing_pair = pair;
        // Each edge by the points at its two ends.
        const int n = point_count;
        reject(crossing_start, path[pair.first], '-', path[edge_end(pair.first, n)], crossing_between,
               path[pair.second], '-', path[edge_end(pair.second, n)], crossing_end);
    }
}

} // namespace pathcheck
