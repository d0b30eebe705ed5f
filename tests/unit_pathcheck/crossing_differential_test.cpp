#include <gtest/gtest.h>

#include <cstdio>

#include "box_scan.h"
#include "crossing_search.h"
#include "edge_table.h"
#include "fast_passes.h"
#include "reference_passes.h"
#include "path_data.h"
#include "path_generator.h"

namespace {

bool same(EdgePair a, EdgePair b) { return a.first == b.first && (a.first == 0 || a.second == b.second); }

std::string text(EdgePair pair) { return "(" + std::to_string(pair.first) + ", " + std::to_string(pair.second) + ")"; }

// Every fast form against the literal loop on the tables as they are: the
// brute force; the search alone, with the brute force racing it slowly or
// at full share, and as the program runs it. Returns whether a pair was
// found.
bool expect_same_pair() {
    const EdgePair expected = crossing_pass();
    load_edge_table();
    struct Form {
        const char* name;
        EdgePair found;
    };
    const Form forms[] = {
        {"brute force", box_scan()},
        {"search", crossing_search(0, 0)},
        {"search with a slow guard", crossing_search(1, 0)},
        {"search with the guard", crossing_search(guard_tests_per_step, 0)},
        {"program's pass", fast_crossing_pass()},
    };
    for (const Form& form : forms)
        EXPECT_TRUE(same(form.found, expected))
            << form.name << " " << text(form.found) << ", loop " << text(expected) << "\n"
            << describe_path();
    return expected.first != 0;
}

} // namespace

// Small grids make equal points, collinear runs, T contacts and overlaps
// common; the shapes keep many paths simple or nearly so.
TEST(CrossingPass, SameFirstPairOnSmallGrids) {
    Random random{2};
    const int64_t instances = 50000 * instance_scale;
    int64_t clean = 0;
    for (int64_t t = 0; t < instances && !HasFailure(); ++t) {
        const int n = random.between(1, 40);
        const int grid = random.between(1, 12);
        generate_small_path(random, n, grid);
        clean += !expect_same_pair();
    }
    std::printf("%lld small instances, %lld without a reported pair\n", static_cast<long long>(instances),
                static_cast<long long>(clean));
    EXPECT_GT(clean, instances / 20);
}

// Long simple outlines, clean or with one late fault or a final tangle;
// every tenth long enough that the program's pass runs the whole search.
TEST(CrossingPass, SameFirstPairOnLargePaths) {
    Random random{3};
    const int64_t instances = 12 * instance_scale;
    int64_t clean = 0;
    for (int64_t t = 0; t < instances && !HasFailure(); ++t) {
        const int n = t % 10 == 9 ? random.between(brute_force_below, 2 * brute_force_below) : random.between(1000, 4000);
        generate_large_path(random, n);
        clean += !expect_same_pair();
    }
    std::printf("%lld large instances, %lld without a reported pair\n", static_cast<long long>(instances),
                static_cast<long long>(clean));
}
