#include "checkrt.h"
#include "path_data.h"
#include "steps.h"

namespace pathcheck {

namespace {

// Line 1 holds N, then each line x and y of one point; the rest of each
// line is skipped. Each number keeps its low 16 bits.
template <typename Reads>
void read_points_by() {
    TextInput input;
    open_jury_file(input, input_argument);
    point_count = static_cast<int16_t>(Reads::number(input, point_count_read));
    Reads::skip_line(input);
    for (int k = 1; k <= point_count; ++k) {
        point_x[k] = static_cast<int16_t>(Reads::number(input, x_read));
        Reads::separator(input, Separator::space);
        point_y[k] = static_cast<int16_t>(Reads::number(input, y_read));
        Reads::skip_line(input);
    }
    close_jury_file(input);
}

} // namespace

// The jury's file is trusted: the first fault ends the program with the
// runtime-error report. The validators read it by the same procedure.
void read_points() {
    if (validating_jury_files()) read_points_by<ValidatingReads>();
    else read_points_by<CheckingReads>();
}

} // namespace pathcheck
