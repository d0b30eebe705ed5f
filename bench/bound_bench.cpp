// Measures again, on the machine at hand, the figures that the crossing
// pass's worst-case bound rests on (pathcheck/crossing/bound.h), on every
// shape of the benchmarks, and prints each beside the constant it is counted
// as and whether the bound's assumption holds here.
// Usage: bound_bench [points]   (the largest path by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "crossing/bound.h"
#include "crossing/box_scan.h"
#include "crossing/crossing_guard.h"
#include "crossing/crossing_sweep.h"
#include "crossing/edge_groups.h"
#include "crossing/edge_table.h"
#include "path_data.h"
#include "reference_passes.h"
#include "shapes.h"

using namespace pathcheck;

namespace {

volatile int64_t sink;

// Runs `setup` untimed, then `work` timed, at least 5 times and until the
// work has taken 0.1 s in all (at most 5000 times); the median time of the
// work in ns.
template <typename Setup, typename Work>
double median_ns(Setup setup, Work work) {
    std::vector<double> times;
    double total = 0;
    while (times.size() < 5000 && (times.size() < 5 || total < 1e8)) {
        setup();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::nano>(end - start).count());
        total += times.back();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void nothing() {}

// What one shape gave; a figure below 0 was not measured.
struct Figures {
    Shape shape;
    double compare_ns = -1;   // the blocked brute force's time per pair it counts
    int64_t pairs = 0;        // ... and the pairs it counts
    double sweep_step_ns = -1; // a step of a sweep over all edges
    double prepare_step_ns = -1;
    double column_step_ns = -1; // a step of a column scan by groups
    double exact_test_ns = -1;  // an exact test after a box hit
    double grouping_ns = -1;    // making the groups, per edge
    double regrouping_ns = -1;  // regrouping a stretch by place, per edge, the dearer of tried and forced
    double guard_ns = -1;       // the scan by groups alone ...
    int64_t guard_count = 0;    // ... and the compares it counts
};

// A sweep whose steps are shorter than this many is too short to time one.
constexpr int64_t fewest_sweep_steps = 32768;

void measure_blocked(Figures& f) {
    load_edge_table();
    RowCost cost{0, 0};
    plain_box_scan(cost);
    f.pairs = cost.pairs;
    const double ns = median_ns(nothing, [] { sink = plain_box_scan().first; });
    if (f.pairs > 0) f.compare_ns = ns / static_cast<double>(f.pairs);
}

// The sweep pays its guard in advance, in stretches of work: a guard that is
// never owed counts the steps paid, which are at most one stretch more than
// those taken.
void measure_sweep(Figures& f) {
    load_edge_table();
    sweep_prepare();
    constexpr int64_t start_balance = int64_t{1} << 60;
    int64_t steps = 0;
    const double ns = median_ns(nothing, [&] {
        Guard guard = guard_start(1, 0);
        guard.balance = start_balance;
        sink = sweep_edges(EdgeSet{0, 1, edge_count}, guard).high;
        steps = (start_balance - guard.balance) / time_weight;
    });
    if (steps >= fewest_sweep_steps) f.sweep_step_ns = ns / static_cast<double>(steps);
    const double prepare_ns = median_ns(load_edge_table, sweep_prepare);
    f.prepare_step_ns = prepare_ns / static_cast<double>(sweep_prepare_work());
}

// The search's column scan of the last edge over all before it, paid as
// one step for every column_edges_per_step edges.
void measure_column(Figures& f) {
    load_edge_table();
    need_edge_groups();
    const int n = edge_count;
    const double ns = median_ns(nothing, [n] { sink = box_scan_column(n, n - 1); });
    f.column_step_ns = ns / static_cast<double>((n - 1) / column_edges_per_step + 1);
}

// The exact test of the rows, `!edges_apart && edges_reported`, on the pairs
// whose boxes meet, up to a million of them.
void measure_exact_tests(Figures& f) {
    load_edge_table();
    std::vector<int16_t> low, high;
    const int n = edge_count;
    for (int i = 1; i < n && low.size() < 1000000; ++i) {
        const EdgeBox a = box_of(i);
        for (int j = i + 2; j <= (i == 1 ? n - 1 : n) && low.size() < 1000000; ++j)
            if (box_low_x[j] <= a.high_x && box_high_x[j] >= a.low_x && box_low_y[j] <= a.high_y &&
                box_high_y[j] >= a.low_y) {
                low.push_back(static_cast<int16_t>(i));
                high.push_back(static_cast<int16_t>(j));
            }
    }
    if (low.size() < 1000) return;
    const double ns = median_ns(nothing, [&] {
        int64_t reported = 0;
        for (size_t k = 0; k < low.size(); ++k)
            reported += !edges_apart(low[k], high[k]) && edges_reported(low[k], high[k]);
        sink = reported;
    });
    f.exact_test_ns = ns / static_cast<double>(low.size());
}

void measure_grouping(Figures& f) {
    const double ns = median_ns(load_edge_table, need_edge_groups);
    f.grouping_ns = ns / edge_count;
}

// Regrouping as the scan does it, only where it is tried (and may be undone),
// and forced on every stretch; per edge of the stretches tried.
void measure_regrouping(Figures& f) {
    const auto fresh = [] {
        load_edge_table();
        need_edge_groups();
    };
    const int stretches = (edge_count + stretch_edges - 1) / stretch_edges;
    int tried = 0;
    const double tried_ns = median_ns(fresh, [&] {
        tried = 0;
        for (int t = 0; t < stretches; ++t) tried += group_stretch_by_place(t);
    });
    const double forced_ns = median_ns(fresh, [&] {
        for (int t = 0; t < stretches; ++t) group_stretch_by_place(t, true);
    });
    // A stretch is paid in full, even the last one, which may be shorter.
    f.regrouping_ns = forced_ns / (static_cast<double>(stretches) * stretch_edges);
    if (tried > 0)
        f.regrouping_ns = std::max(f.regrouping_ns, tried_ns / (static_cast<double>(tried) * stretch_edges));
}

// The scan by groups run to its end, regrouping as the guard does, against
// what it counts: the guard's whole accounting at once (its box compares,
// exact tests, rows, stretches, runs, groups and regroupings).
void measure_guard(Figures& f) {
    int64_t counted = 0;
    const double ns = median_ns(load_edge_table, [&] {
        BoxScan scan = box_scan_start();
        RowCost cost{0, 0};
        while (!box_scan_next(scan, cost))
            while (box_scan_regroup_due(scan)) box_scan_regroup(scan, cost);
        counted = cost.compares;
        sink = scan.found.first;
    });
    f.guard_ns = ns;
    f.guard_count = counted;
}

void print_figure(double value) {
    if (value < 0)
        std::printf(" %8s", "-");
    else
        std::printf(" %8.2f", value);
}

const char* verdict(bool holds) { return holds ? "holds" : "does not hold"; }

// The figures of a shape in compares of `unit` ns, -1 where not measured.
struct InCompares {
    double step;      // the slowest of the sweep's, the preparation's and the column scan's steps
    double exact_test;
    double grouping;
    double regrouping;
    double guard; // the guard's time per compare it counts
};

InCompares in_compares(const Figures& f, double unit) {
    const auto scaled = [unit](double ns) { return ns < 0 ? -1 : ns / unit; };
    return InCompares{std::max({scaled(f.sweep_step_ns), scaled(f.prepare_step_ns), scaled(f.column_step_ns)}),
                      scaled(f.exact_test_ns), scaled(f.grouping_ns), scaled(f.regrouping_ns),
                      f.guard_count > 0 ? f.guard_ns / (static_cast<double>(f.guard_count) * unit) : -1};
}

// Each assumption of the bound, one flag each.
struct Holds {
    bool step, exact_test, grouping, regrouping, guard;
    bool all() const { return step && exact_test && grouping && regrouping && guard; }
};

Holds holds(const InCompares& c) {
    return Holds{c.step <= search_step_cost, c.exact_test < 0 || c.exact_test >= exact_test_cost,
                 c.grouping <= grouping_cost_per_edge, c.regrouping <= regrouping_cost_per_edge, c.guard <= 1};
}

} // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : max_points;
    if (n < 16 || n > max_points) {
        std::fprintf(stderr, "usage: bound_bench [points, 16 to %d]\n", max_points);
        return 2;
    }
    std::vector<Figures> figures;
    // The first shape once more before its figures count: the first
    // measurements of a process run at a lower clock.
    make_shape(every_shape[0], n);
    Figures warm_up;
    measure_blocked(warm_up);
    measure_guard(warm_up);
    for (Shape shape : every_shape) {
        make_shape(shape, n);
        Figures f;
        f.shape = shape;
        measure_blocked(f);
        measure_sweep(f);
        measure_column(f);
        measure_exact_tests(f);
        measure_grouping(f);
        measure_regrouping(f);
        measure_guard(f);
        figures.push_back(f);
        std::fprintf(stderr, "measured %s\n", shape_name(shape));
    }

    // The unit for any path: the cheapest compare of the blocked brute
    // force, on a shape where it counts enough pairs to be timed.
    const Figures* cheapest = nullptr;
    for (const Figures& f : figures)
        if (f.compare_ns > 0 && f.pairs >= 1000000 && (cheapest == nullptr || f.compare_ns < cheapest->compare_ns))
            cheapest = &f;
    if (cheapest == nullptr) {
        std::printf("no shape counts enough pairs at %d points to time a compare\n", n);
        return 1;
    }
    const double unit = cheapest->compare_ns;

    // On each path the bound needs the figures only in that path's own
    // compares: the blocked brute force's time per pair it counts there.
    std::printf("N = %d. Each shape in compares of its own blocked brute force (its time per pair counted):\n\n", n);
    std::printf("%-16s %8s %8s %8s %8s %8s %8s %8s %8s  %s\n", "shape", "compare", "sweep", "prepare", "column",
                "exact", "grouping", "regroup", "guard", "assumptions");
    std::printf("%-16s %8s %8s %8s %8s %8s %8s %8s %8s\n", "", "ns", "step", "step", "step", "test", "/edge",
                "/edge", "time/cnt");
    bool every_shape_holds = true;
    for (const Figures& f : figures) {
        std::printf("%-16s", shape_name(f.shape));
        if (f.compare_ns < 0) {
            std::printf(" %8s  (too few pairs to time)\n", "-");
            continue;
        }
        const double own = f.compare_ns;
        const InCompares c = in_compares(f, own);
        const auto scaled = [own](double ns) { return ns < 0 ? -1 : ns / own; };
        print_figure(own);
        print_figure(scaled(f.sweep_step_ns));
        print_figure(scaled(f.prepare_step_ns));
        print_figure(scaled(f.column_step_ns));
        print_figure(c.exact_test);
        print_figure(c.grouping);
        print_figure(c.regrouping);
        print_figure(c.guard);
        // The exact test's figure matters only for paths not measured: here
        // the blocked brute force's own time per pair is the unit.
        const Holds h = holds(c);
        const bool shape_holds = h.step && h.grouping && h.regrouping && h.guard;
        every_shape_holds = every_shape_holds && shape_holds;
        std::printf("  %s\n", verdict(shape_holds));
    }
    std::printf("(counted as: a step %lld, an exact test at least %lld (for any path), making the groups %lld an edge, regrouping "
                "%lld an edge, the guard's time at most its count; a sweep of fewer than %lld steps is not timed, "
                "exact tests only where 1000 pairs' boxes meet)\n\n",
                static_cast<long long>(search_step_cost), static_cast<long long>(exact_test_cost),
                static_cast<long long>(grouping_cost_per_edge), static_cast<long long>(regrouping_cost_per_edge),
                static_cast<long long>(fewest_sweep_steps));

    // For any path: the dearest figure of every shape against the cheapest
    // compare of any.
    InCompares worst{0, -1, 0, 0, 0};
    const char* worst_at[5] = {"-", "-", "-", "-", "-"};
    for (const Figures& f : figures) {
        const InCompares c = in_compares(f, unit);
        const char* name = shape_name(f.shape);
        if (c.step > worst.step) worst.step = c.step, worst_at[0] = name;
        if (c.exact_test >= 0 && (worst.exact_test < 0 || c.exact_test < worst.exact_test))
            worst.exact_test = c.exact_test, worst_at[1] = name;
        if (c.grouping > worst.grouping) worst.grouping = c.grouping, worst_at[2] = name;
        if (c.regrouping > worst.regrouping) worst.regrouping = c.regrouping, worst_at[3] = name;
        if (c.guard > worst.guard) worst.guard = c.guard, worst_at[4] = name;
    }
    const Holds any = holds(worst);
    std::printf("For any path, against the cheapest compare of the blocked brute force, %.3f ns (%s):\n", unit,
                shape_name(cheapest->shape));
    std::printf("the slowest search step: %.1f compares (%.2f ns, %s), counted as %lld: %s\n", worst.step,
                worst.step * unit, worst_at[0], static_cast<long long>(search_step_cost), verdict(any.step));
    if (worst.exact_test >= 0)
        std::printf("the cheapest exact test: %.1f compares (%.2f ns, %s), counted as %lld: %s\n", worst.exact_test,
                    worst.exact_test * unit, worst_at[1], static_cast<long long>(exact_test_cost),
                    verdict(any.exact_test));
    std::printf("making the groups: at most %.2f compares an edge (%s), counted as %lld: %s\n", worst.grouping,
                worst_at[2], static_cast<long long>(grouping_cost_per_edge), verdict(any.grouping));
    std::printf("regrouping a stretch: at most %.1f compares an edge (%s), counted as %lld: %s\n", worst.regrouping,
                worst_at[3], static_cast<long long>(regrouping_cost_per_edge), verdict(any.regrouping));
    std::printf("the guard's time against its count (rows %lld, stretches %lld, runs %lld, box compares 1, box "
                "hits %lld, groups and regroupings as above): at most %.2f times it (%s), at most 1: %s\n",
                static_cast<long long>(row_cost), static_cast<long long>(stretch_cost),
                static_cast<long long>(run_cost), static_cast<long long>(hit_cost), worst.guard, worst_at[4],
                verdict(any.guard));
    const double ratio = static_cast<double>(pairs_weight) / time_weight;
    const double scale = std::max({1.0, worst.step / search_step_cost, worst.guard});
    std::printf("\non the shapes measured, each in its own compares: the bound's assumptions %s\n",
                every_shape_holds ? "hold" : "do not all hold");
    if (any.all())
        std::printf("for any path: the bound's assumptions hold here: the pass costs at most about %.1f times the "
                    "blocked brute force\n",
                    ratio);
    else
        std::printf("for any path: the bound's assumptions do not all hold here: the pass may cost up to about "
                    "%.2f times the blocked brute force (%.1f scaled by the dearest shortfall of the step and the "
                    "guard, %.2f)\n",
                    ratio * scale, ratio, scale);
    return 0;
}
