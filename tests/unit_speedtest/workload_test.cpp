// The whole workload in a fresh process, checked from what it leaves behind.
#include <gtest/gtest.h>

#include "random.h"
#include "random_model.h"
#include "workload.h"

TEST(Workload, MakesAMillionDrawsAndLeavesTheLastPassSums) {
    run_workload();
    ModelGenerator model = model_after_reseed();
    int last_pass[draw_count + 1];
    for (int pass = 1; pass <= pass_count; ++pass)
        for (int k = 1; k <= draw_count; ++k) last_pass[k] = model_next_below_100(model);
    int sum = 0;
    for (int k = 1; k <= draw_count; ++k) {
        EXPECT_EQ(draws[k], last_pass[k]) << "draw " << k;
        sum += last_pass[k];
        EXPECT_EQ(sums[k], sum) << "sum " << k;
    }
    // Exactly 10000 * 100 draws: the next one is the model's next.
    EXPECT_EQ(random_below(100), model_next_below_100(model));
}
