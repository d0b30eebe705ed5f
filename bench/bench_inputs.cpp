// Writes, into the folder named by the argument, the largest valid inputs
// and accepted answers of the checkers for the whole-program runs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "path_data.h"
#include "shapes.h"

using namespace pathcheck;

namespace {

std::string folder;

FILE* create(const std::string& name) {
    FILE* out = std::fopen((folder + "/" + name).c_str(), "wb");
    if (out == nullptr) {
        std::perror(name.c_str());
        std::exit(1);
    }
    return out;
}

void write_path_task(Shape shape, int n) {
    make_shape(shape, n);
    const std::string base = std::string("path-") + shape_name(shape) + "-" + std::to_string(n);
    FILE* input = create(base + ".in");
    std::fprintf(input, "%d\r\n", n);
    for (int k = 1; k <= n; ++k) std::fprintf(input, "%d %d\r\n", point_x[k], point_y[k]);
    std::fclose(input);
    FILE* answer = create(base + ".ans");
    for (int i = 1; i <= n; ++i) std::fprintf(answer, "%d%s", path[i], i % 20 == 0 || i == n ? "\r\n" : " ");
    std::fclose(answer);
}

// The same reading as an accepted answer, but the repeat pass rejects it
// before the crossing pass: the reading's share of a run.
void write_repeat_answer(int n) {
    FILE* answer = create("path-star-" + std::to_string(n) + "-repeat.ans");
    for (int i = 1; i <= n; ++i) std::fprintf(answer, "%d%s", i == 1 ? 1 : i - 1, i % 20 == 0 || i == n ? "\r\n" : " ");
    std::fclose(answer);
}

// Ten subjects with names of 255 letters and ten exam days each; the plan
// takes them in order, each on its last exam day.
void write_exam_task() {
    FILE* input = create("exam.in");
    FILE* model = create("exam.model");
    FILE* answer = create("exam.ans");
    std::fprintf(input, "10\r\n");
    for (int s = 1; s <= 10; ++s) {
        std::string name(255, static_cast<char>('a' + s));
        name[0] = static_cast<char>('A' + s);
        std::fprintf(input, "%s\r\n%d\r\n10", name.c_str(), 5);
        for (int d = 1; d <= 10; ++d) std::fprintf(input, " %d", 100 * s + d);
        std::fprintf(input, "\r\n");
        std::fprintf(model, "%s\r\n%d\r\n", name.c_str(), 100 * s + 10);
        std::fprintf(answer, "%s\r\n%d\r\n", name.c_str(), 100 * s + 10);
    }
    std::fclose(input);
    std::fclose(model);
    std::fclose(answer);
}

// A grid of 100 by 100 placed row by row: each cell counts itself, its
// right neighbour and the one below.
void write_cell_task() {
    const int m = 100, n = 100;
    FILE* input = create("cell.in");
    FILE* model = create("cell.model");
    FILE* answer = create("cell.ans");
    std::fprintf(input, "%d %d\r\n", m, n);
    for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= n; ++c) std::fprintf(input, "%d%s", 1 + (c < n) + (r < m), c == n ? "\r\n" : " ");
    for (FILE* out : {model, answer}) {
        std::fprintf(out, "%d\r\n", m * n);
        for (int r = 1; r <= m; ++r)
            for (int c = 1; c <= n; ++c) std::fprintf(out, "%d %d\r\n", r, c);
    }
    std::fclose(input);
    std::fclose(model);
    std::fclose(answer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 1;
    }
    folder = argv[1];
    // Every shape at 1000 points, where start-up and reading weigh most.
    for (Shape shape : every_shape) write_path_task(shape, 1000);
    for (Shape shape : {Shape::circle, Shape::star, Shape::spiky_star}) write_path_task(shape, max_points);
    // The simple polygons drawn against the sweep and against the brute
    // force's groups of edges.
    for (Shape shape : {Shape::comb, Shape::wedges, Shape::nested, Shape::snake, Shape::spiral, Shape::hooks})
        write_path_task(shape, max_points);
    write_repeat_answer(1000);
    write_repeat_answer(max_points);
    write_exam_task();
    write_cell_task();
    return 0;
}
