/*
 * Tries the pairs in ascending order, so the first hit is the answer.
 */
#include "reference_passes.h"

#include "crossing/segments.h"
#include "path_data.h"

namespace pathcheck {

EdgePair crossing_pass() {
    const int n = point_count;
    // Since i stops at N - 1, only j can be the closing edge and need edge_end.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (segments_cross(static_cast<int16_t>(i), static_cast<int16_t>(i + 1),
                               static_cast<int16_t>(j), edge_end(j, n)))
                return EdgePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
    return EdgePair{0, 0};
}

} // namespace pathcheck
