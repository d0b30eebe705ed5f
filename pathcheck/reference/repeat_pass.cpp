/*
 * Compares each position with the later ones, lowest first.
 */
#include "reference_passes.h"

#include "path_data.h"

namespace pathcheck {

int16_t repeat_pass() {
    const int n = point_count;
    // Path 2, 3, 3, 2 gives 1, not 2.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (path[i] == path[j]) return static_cast<int16_t>(i);
    return 0;
}

} // namespace pathcheck
