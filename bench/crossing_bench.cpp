// The repeat and crossing passes on large paths: the literal loops, the
// blocked brute force that the targets are set against, the brute force by
// groups of edges, and the passes the program uses.
#include <benchmark/benchmark.h>

#include "crossing/box_scan.h"
#include "crossing/crossing_search.h"
#include "crossing/edge_table.h"
#include "crossing/fast_crossing_pass.h"
#include "fast_repeat_pass.h"
#include "reference_passes.h"
#include "path_data.h"
#include "shapes.h"

using namespace pathcheck;

namespace {

constexpr int sizes[] = {1000, 6000, max_points};

// The simple shapes must pass and the faulty ones must not, or the figures
// would describe something else.
bool check_shape(benchmark::State& state, Shape shape, EdgePair found) {
    if (shape_is_simple(shape) != (found.first == 0)) {
        state.SkipWithError("the shape did not give the expected verdict");
        return false;
    }
    state.counters["first"] = found.first;
    state.counters["second"] = found.second;
    return true;
}

void time_pass(benchmark::State& state, Shape shape, EdgePair (*pass)()) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        found = pass();
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

// The passes timed, each loading the edge table first as the program does
// (the literal loop reads the program's tables, and the program's pass
// loads it itself).
EdgePair blocked_brute_force() {
    load_edge_table();
    return plain_box_scan();
}

// The brute force of the program and of the guard, with the boxes of
// stretches and groups of edges compared first.
EdgePair brute_force_by_groups() {
    load_edge_table();
    return box_scan();
}

// The search with no guard: what the guard costs, and what it saves.
EdgePair search_alone() {
    load_edge_table();
    return crossing_search(0, 0);
}

struct Pass {
    const char* name;
    EdgePair (*run)();
};
constexpr Pass brute_and_fast[] = {{"brute", blocked_brute_force},
                                   {"groups", brute_force_by_groups},
                                   {"fast", fast_crossing_pass},
                                   {"search_alone", search_alone}};

// The literal loop takes seconds at the largest size: one run of each, and
// only for the first shapes.
void register_crossing() {
    for (Shape shape : every_shape) {
        const std::string name = shape_name(shape);
        // The paths whose answer is in the first rows take microseconds.
        const benchmark::TimeUnit unit = shape == Shape::first_row_last || shape == Shape::spiral_late
                                             ? benchmark::kMicrosecond
                                             : benchmark::kMillisecond;
        benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), time_pass, shape, crossing_pass)
            ->Arg(1000)
            ->Unit(unit);
        if (shape <= Shape::tangle)
            benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), time_pass, shape, crossing_pass)
                ->Arg(max_points)
                ->Iterations(1)
                ->Unit(unit);
        for (const int n : sizes)
            for (const Pass& pass : brute_and_fast) {
                // Alone, the search takes about a minute on the largest tangles.
                const bool tangled =
                    shape == Shape::tangle || shape == Shape::hooks_tangle || shape == Shape::hooks_fold_deep;
                if (pass.run == search_alone && tangled && n > 6000) continue;
                benchmark::RegisterBenchmark(("crossing/" + std::string(pass.name) + "/" + name).c_str(), time_pass,
                                             shape, pass.run)
                    ->Arg(n)
                    ->Unit(unit);
            }
    }
}

// A path with one repeat at its last two positions: both loops run in full.
void make_repeat_path(int n) {
    make_shape(Shape::circle, n);
    path[n] = path[n - 1];
}

void repeat_literal(benchmark::State& state) {
    make_repeat_path(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(repeat_pass());
}
BENCHMARK(repeat_literal)->Arg(1000)->Arg(max_points)->Unit(benchmark::kMillisecond);

void repeat_fast(benchmark::State& state) {
    make_repeat_path(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fast_repeat_pass());
}
BENCHMARK(repeat_fast)->Arg(1000)->Arg(max_points)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    register_crossing();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
