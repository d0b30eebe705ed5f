#include <gtest/gtest.h>

#include "fast_repeat_pass.h"
#include "reference_passes.h"
#include "path_data.h"
#include "path_generator.h"

using namespace pathcheck;

// Paths of valid point numbers with a few repeats planted, so that several
// numbers recur and the lowest first position is not the closest pair.
TEST(RepeatPass, SameAsNestedLoop) {
    Random random{1};
    int64_t repeated = 0;
    const int64_t instances = 40000 * instance_scale;
    for (int64_t t = 0; t < instances; ++t) {
        const int n = t % 100 == 0 ? random.between(1, 3000) : random.between(0, 40);
        point_count = static_cast<int16_t>(n);
        for (int i = 1; i <= n; ++i) path[i] = static_cast<int16_t>(i);
        for (int i = n; i > 1; --i) std::swap(path[i], path[random.between(1, i)]);
        const int repeats = random.below(4);
        for (int r = 0; r < repeats && n > 1; ++r) path[random.between(1, n)] = path[random.between(1, n)];
        const int16_t expected = repeat_pass();
        repeated += expected != 0;
        ASSERT_EQ(fast_repeat_pass(), expected) << describe_path();
    }
    EXPECT_GT(repeated, instances / 4);
    EXPECT_LT(repeated, instances * 3 / 4);
}

// The largest table, with the one repeat at its very end.
TEST(RepeatPass, RepeatAtTheLastPositions) {
    point_count = max_points;
    for (int i = 1; i <= max_points; ++i) path[i] = static_cast<int16_t>(i);
    EXPECT_EQ(fast_repeat_pass(), 0);
    path[max_points] = path[max_points - 1];
    EXPECT_EQ(fast_repeat_pass(), max_points - 1);
}
