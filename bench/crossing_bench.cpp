// The repeat and crossing passes on large paths: the literal loops, the
// blocked brute force, and the passes the program uses.
#include <benchmark/benchmark.h>

#include "box_scan.h"
#include "edge_table.h"
#include "fast_passes.h"
#include "reference_passes.h"
#include "path_data.h"
#include "shapes.h"

namespace {

constexpr Shape shapes[] = {Shape::circle, Shape::star, Shape::spiky_star, Shape::late_crossing, Shape::tangle};

// The simple shapes must pass and the faulty ones must not, or the figures
// would describe something else.
bool check_shape(benchmark::State& state, Shape shape, EdgePair found) {
    const bool simple = shape == Shape::circle || shape == Shape::star || shape == Shape::spiky_star;
    if (simple != (found.first == 0)) {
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

// The literal loop takes seconds at the largest size: one run of each.
void register_crossing() {
    for (Shape shape : shapes) {
        const std::string name = shape_name(shape);
        benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), literal_loop, shape)
            ->Arg(1000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("crossing/literal/" + name).c_str(), literal_loop, shape)
            ->Arg(max_points)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("crossing/brute/" + name).c_str(), blocked_brute_force, shape)
            ->Arg(1000)
            ->Arg(max_points)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("crossing/fast/" + name).c_str(), fast_pass, shape)
            ->Arg(1000)
            ->Arg(max_points)
            ->Unit(benchmark::kMillisecond);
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
