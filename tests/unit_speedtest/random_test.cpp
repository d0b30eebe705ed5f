// The generator's state is program-wide: the first test must be the first
// to draw in its process (CTest runs every test in a process of its own).
#include <gtest/gtest.h>

#include "random.h"
#include "random_model.h"

TEST(Generator, DrawsTheKnownSequenceAndAgreesWithTheExactModel) {
    const int first_ten[10] = {71, 51, 6, 78, 38, 12, 95, 75, 82, 59};
    ModelGenerator model = model_after_reseed();
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(model_next_below_100(model), first_ten[k]) << "model, draw " << k + 1;
        ASSERT_EQ(random_below(100), first_ten[k]) << "draw " << k + 1;
    }
    EXPECT_FALSE(needs_reseed);
    // Twice the workload's million draws: longer than the period of every
    // component, and past all that the program uses.
    for (int k = 11; k <= 2000000; ++k) {
        int expected = model_next_below_100(model);
        int drawn = random_below(100);
        if (drawn != expected) {
            FAIL() << "draw " << k << " is " << drawn << ", the exact value is " << expected;
        }
    }
    EXPECT_EQ(random_seed, model.s1);
    EXPECT_EQ(random_s2, model.s2);
    EXPECT_EQ(random_s3, model.s3);
}

TEST(Generator, AnAssignedSeedRestartsTheSequenceFromIt) {
    // Puts the seed back to 0: the next draw reseeds from it and so
    // starts over with the first value.
    random_seed = 0;
    EXPECT_EQ(random_below(100), 71);
    EXPECT_EQ(random_below(100), 51);
}
