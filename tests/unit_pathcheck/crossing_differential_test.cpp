#include <gtest/gtest.h>

#include <cstdio>

#include "crossing/box_scan.h"
#include "crossing/crossing_search.h"
#include "crossing/edge_groups.h"
#include "crossing/edge_table.h"
#include "crossing/fast_crossing_pass.h"
#include "reference_passes.h"
#include "path_data.h"
#include "path_generator.h"
#include "shapes.h"

using namespace pathcheck;

namespace {

// The brute force with every stretch of edges grouped by place, whether or
// not that makes the groups smaller, so that the scan of groups in no
// order meets every kind of path.
EdgePair box_scan_by_place() {
    for (int t = 0; t < stretch_count; ++t) group_stretch_by_place(t, true);
    const EdgePair found = box_scan();
    load_edge_table();
    return found;
}

bool same(EdgePair a, EdgePair b) { return a.first == b.first && (a.first == 0 || a.second == b.second); }

std::string text(EdgePair pair) { return "(" + std::to_string(pair.first) + ", " + std::to_string(pair.second) + ")"; }

// Every fast form against the literal loop on the tables as they are: the
// brute force by groups of edges in path order, without groups, and by
// groups by place; the search alone, with the brute force racing it slowly or
// at full share, and as the program runs it. Returns whether a pair was
// found. Above `slow_forms_up_to` points the search without a real guard is
// left out: alone, it may take a minute on a tangle of the largest size.
bool expect_same_pair(int slow_forms_up_to = max_points) {
    const EdgePair expected = crossing_pass();
    load_edge_table();
    const bool slow_forms = point_count <= slow_forms_up_to;
    struct Form {
        const char* name;
        bool run;
        EdgePair found;
    };
    const Form forms[] = {
        {"brute force", true, box_scan()},
        {"brute force without groups", true, plain_box_scan()},
        {"brute force with groups by place", true, box_scan_by_place()},
        {"search", slow_forms, slow_forms ? crossing_search(0, 0) : EdgePair{}},
        {"search with a slow guard", slow_forms, slow_forms ? crossing_search(1, 0, 1) : EdgePair{}},
        {"search with the guard", true, crossing_search(search_step_cost, 0)},
        {"program's pass", true, fast_crossing_pass()},
    };
    for (const Form& form : forms)
        EXPECT_TRUE(!form.run || same(form.found, expected))
            << form.name << " " << text(form.found) << ", loop " << text(expected) << "\n"
            << (point_count <= 100 ? describe_path() : "");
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

// Paths drawn against the sweep: long edges all present at once, thin
// wedges, nested stretches, collinear runs on a block of grid points, and
// crossings placed where the sweep comes last; and a spiral and nested
// hooks drawn against the brute force's groups of consecutive edges. The
// largest size only in the full run: the literal loop takes seconds there.
TEST(CrossingPass, SameFirstPairOnPathsDrawnAgainstTheSweep) {
    for (const int n : {1000, 6000, max_points}) {
        if (n == max_points && instance_scale == 1) break;
        for (const Shape shape : every_shape) {
            make_shape(shape, n);
            EXPECT_EQ(!expect_same_pair(6000), shape_is_simple(shape)) << shape_name(shape) << " " << n;
        }
    }
}
