#include "fast_repeat_pass.h"

#include "path_data.h"

namespace pathcheck {

namespace {

// first_position[k]: the lowest position holding point k so far, 0 for none.
int16_t first_position[max_points + 1];

} // namespace

// A number that recurs belongs to the first position it was seen at; the
// answer is the lowest such first position.
int16_t fast_repeat_pass() {
    const int n = point_count;
    // Cleared by writing, so that a page of the table is written before it
    // is read: a fresh page read first is mapped twice.
    for (int k = 1; k <= n; ++k) first_position[k] = 0;
    int lowest = 0;
    for (int i = 1; i <= n; ++i) {
        const int16_t first = first_position[path[i]];
        if (first == 0)
            first_position[path[i]] = static_cast<int16_t>(i);
        else if (lowest == 0 || first < lowest)
            lowest = first;
    }
    return static_cast<int16_t>(lowest);
}

} // namespace pathcheck
