#include "checkrt.h"
#include "messages.h"
#include "path_data.h"
#include "pathvalid.h"

namespace pathvalid {

namespace {

using pathcheck::point_count;
using pathcheck::point_x;
using pathcheck::point_y;

// Point k stands on line k + 1, after the count's line.
int64_t point_line(int k) { return int64_t{k} + 1; }

// Twice the signed area of the triangle a, b, c: 0 when they lie on a line.
int64_t turn(int a, int b, int c) {
    const int64_t ux = point_x[b] - point_x[a], uy = point_y[b] - point_y[a];
    const int64_t vx = point_x[c] - point_x[a], vy = point_y[c] - point_y[a];
    return ux * vy - vx * uy;
}

} // namespace

// Two points at one place touch in every closed path through both; points
// all on one line leave every closed path running back over itself. Any
// other set of three or more points has a closed path that the checker
// accepts.
void check_points() {
    const int64_t read_up_to = waiting_refusal_line();
    for (int k = 2; k <= point_count && point_line(k) < read_up_to; ++k)
        for (int j = 1; j < k; ++j)
            if (point_x[j] == point_x[k] && point_y[j] == point_y[k])
                refuse_jury_line(point_line(k), same_place_start, k, same_place_middle, j);
    if (point_count < 3 || point_line(point_count) >= read_up_to) return;
    for (int k = 3; k <= point_count; ++k)
        if (turn(1, 2, k) != 0) return;
    refuse_jury_line(point_line(point_count), one_line);
}

} // namespace pathvalid
