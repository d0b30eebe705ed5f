#include "points.h"

#include "checkrt.h"
#include "jury_file.h"
#include "messages.h"
#include "pathvalid.h"

namespace pathvalid {

int16_t point_count;
int16_t point_x[max_points + 1];
int16_t point_y[max_points + 1];
int32_t point_line[max_points + 1];

// Each read stands where the checker's does: N, the rest of line 1 skipped,
// then x and y of each point with the rest of its line skipped. Every value
// must fit its 16-bit variable as it is.
void read_points() {
    jury_file::open(arg(input_argument));
    point_count = static_cast<int16_t>(jury_file::read_number_in(point_count_name, 0, max_points));
    if (point_count == 2) jury_file::refuse_at(jury_file::token_line(), two_points);
    jury_file::skip_rest_of_line();
    for (int k = 1; k <= point_count; ++k) {
        point_x[k] = static_cast<int16_t>(jury_file::read_number_in(x_name, INT16_MIN, INT16_MAX));
        point_line[k] = jury_file::token_line();
        point_y[k] = static_cast<int16_t>(jury_file::read_number_in(y_name, INT16_MIN, INT16_MAX));
        jury_file::skip_rest_of_line();
    }
    jury_file::close();
}

namespace {

// Twice the signed area of the triangle a, b, c: 0 when they lie on a line.
int64_t turn(int a, int b, int c) {
    const int64_t ux = point_x[b] - point_x[a], uy = point_y[b] - point_y[a];
    const int64_t vx = point_x[c] - point_x[a], vy = point_y[c] - point_y[a];
    return ux * vy - vx * uy;
}

} // namespace

// Two points at one place touch in every closed path through both; points
// all on one line leave every closed path running back over itself.
void check_points() {
    for (int k = 2; k <= point_count; ++k)
        for (int j = 1; j < k; ++j)
            if (point_x[j] == point_x[k] && point_y[j] == point_y[k])
                jury_file::refuse_at(point_line[k], same_place_start, k, same_place_middle, j);
    if (point_count < 3) return;
    for (int k = 3; k <= point_count; ++k)
        if (turn(1, 2, k) != 0) return;
    jury_file::refuse_at(point_line[point_count], one_line);
}

} // namespace pathvalid
