// The repeat and crossing passes on large paths: the literal loops, the
// blocked brute force that the targets are set against, the brute force by
// groups of edges, and the passes the program uses.
#include <benchmark/benchmark.h>

#include "box_scan.h"
#include "crossing_search.h"
#include "edge_table.h"
#include "fast_passes.h"
#include "reference_passes.h"
#include "path_data.h"
#include "shapes.h"

namespace {

constexpr Shape shapes[] = {Shape::circle,        Shape::star,   Shape::spiky_star, Shape::late_crossing,
                            Shape::tangle,        Shape::comb,   Shape::comb_late,  Shape::wedges,
                            Shape::nested,        Shape::nested_late, Shape::snake, Shape::first_row_last,
                            Shape::early_row_last, Shape::spiral, Shape::spiral_late};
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

void literal_loop(benchmark::State& state, Shape shape) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        found = crossing_pass();
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

void blocked_brute_force(benchmark::State& state, Shape shape) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        load_edge_table();
        found = plain_box_scan();
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

// The brute force of the program and of the guard, with the boxes of
// stretches and groups of edges compared first.
void brute_force_by_groups(benchmark::State& state, Shape shape) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        load_edge_table();
        found = box_scan();
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

void fast_pass(benchmark::State& state, Shape shape) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        found = fast_crossing_pass();
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

// The search with no guard: what the guard costs, and what it saves.
void search_alone(benchmark::State& state, Shape shape) {
    make_shape(shape, static_cast<int>(state.range(0)));
    EdgePair found{};
    for (auto _ : state) {
        load_edge_table();
        found = crossing_search(0, 0);
        benchmark::DoNotOptimize(found);
    }
    check_shape(state, shape, found);
}

// The literal loop takes seconds at the largest size: one run of each, and
// only for the first shapes.
void register_crossing() {
    for (Shape shape : shapes) {
        const std::string name = shape_name(shape);
        // The paths whose answer is in the first rows take microseconds.
        const benchmark::TimeUnit unit = shape == Shape::first_row_last || shape == Shape::spiral_late
                                             ? benchmark::kMicrosecond
                                             : benchmark::kMillisecond;
        benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), literal_loop, shape)
            ->Arg(1000)
            ->Unit(unit);
        if (shape <= Shape::tangle)
            benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), literal_loop, shape)
                ->Arg(max_points)
                ->Iterations(1)
                ->Unit(unit);
        for (const int n : sizes) {
            benchmark::RegisterBenchmark(("crossing/brute/" + name).c_str(), blocked_brute_force, shape)
                ->Arg(n)
                ->Unit(unit);
            benchmark::RegisterBenchmark(("crossing/groups/" + name).c_str(), brute_force_by_groups, shape)
                ->Arg(n)
                ->Unit(unit);
            benchmark::RegisterBenchmark(("crossing/fast/" + name).c_str(), fast_pass, shape)
                ->Arg(n)
                ->Unit(unit);
            // Alone, the search takes about a minute on the largest tangle.
            if (shape != Shape::tangle || n <= 6000)
                benchmark::RegisterBenchmark(("crossing/search_alone/" + name).c_str(), search_alone, shape)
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
