// The closed path task for its validator's target: a file is valid when it
// holds 3 to 1000 points at different places, not all on one line, in the
// exact layout (line 1 "N", then N lines "x y"); every such set has a closed
// path, which the oracle builds as its witness.
#include <algorithm>

#include "exact_layout.h"
#include "pathcheck.h"
#include "pathvalid.h"
#include "validator_task.h"

namespace {

constexpr int max_points = 1000;
int count;
int64_t xs[max_points + 1], ys[max_points + 1];
int by_place[max_points];
int order[max_points];

bool read_points(const uint8_t* input, int length) {
    ExactLayout file(input, length);
    count = file.number(pathcheck::point_count_read);
    file.end_of_line();
    if (!file.ok || count > max_points) return false;
    for (int k = 1; k <= count; k++) {
        xs[k] = file.number(pathcheck::x_read);
        file.space();
        ys[k] = file.number(pathcheck::y_read);
        file.end_of_line();
    }
    file.end_of_file();
    return file.ok;
}

int64_t cross(int o, int a, int b) { return (xs[a] - xs[o]) * (ys[b] - ys[o]) - (xs[b] - xs[o]) * (ys[a] - ys[o]); }

bool all_apart() {
    for (int k = 0; k < count; k++) by_place[k] = k + 1;
    std::sort(by_place, by_place + count,
              [](int a, int b) { return xs[a] != xs[b] ? xs[a] < xs[b] : ys[a] < ys[b]; });
    for (int k = 1; k < count; k++)
        if (xs[by_place[k]] == xs[by_place[k - 1]] && ys[by_place[k]] == ys[by_place[k - 1]]) return false;
    return true;
}

bool all_on_one_line() {
    for (int k = 3; k <= count; k++)
        if (cross(1, 2, k) != 0) return false;
    return true;
}

// A path around the lowest (then leftmost) point P: the others by their
// direction from P, each direction near to far, except the last, far to
// near. Every other point lies above P or right of it on its row, so the
// directions span less than a half turn and the path is star-shaped from P.
void write_path(Bytes& witness) {
    int low = 1;
    for (int k = 2; k <= count; k++)
        if (ys[k] < ys[low] || (ys[k] == ys[low] && xs[k] < xs[low])) low = k;
    int n = 0;
    for (int k = 1; k <= count; k++)
        if (k != low) order[n++] = k;
    const auto distance = [low](int a) {
        return (xs[a] - xs[low]) * (xs[a] - xs[low]) + (ys[a] - ys[low]) * (ys[a] - ys[low]);
    };
    std::sort(order, order + n, [low, distance](int a, int b) {
        const int64_t turn = cross(low, a, b);
        if (turn != 0) return turn > 0;
        return distance(a) < distance(b);
    });
    int last = n - 1;
    while (last > 0 && cross(low, order[last - 1], order[n - 1]) == 0) last--;
    std::reverse(order + last, order + n);
    witness.add_int(low);
    for (int k = 0; k < n; k++) {
        witness.add(" ");
        witness.add_int(order[k]);
    }
    witness.add("\r\n");
}

TaskFinding find(const uint8_t* input, int length, Bytes& witness) {
    const bool valid = read_points(input, length) && all_apart() && !all_on_one_line();
    if (valid) write_path(witness);
    return {valid, true, valid};
}

const char* const own_refusals[] = {
    "punkt \1 on samas kohas kui punkt \1",
    "k\xE4" "ik punktid on \x81" "hel sirgel",
};

} // namespace

const ValidatorTask validator_task = {
    pathvalid::run,
    false,
    own_refusals, sizeof own_refusals / sizeof *own_refusals,
    "", "",
    nullptr, 0,
    find,
};
