#include "checkrt.h"
#include "path_data.h"
#include "steps.h"

namespace pathcheck {

// The jury's file is trusted: the first fault ends the program with the
// runtime-error report. Each number keeps its low 16 bits. Line 1 holds N,
// then each line x and y of one point; the rest of each line is skipped.
void read_points() {
    TextInput input;
    open_jury_file(input, input_argument);
    point_count = static_cast<int16_t>(read_jury_int(input, point_count_read));
    skip_jury_line(input);
    for (int k = 1; k <= point_count; ++k) {
        point_x[k] = static_cast<int16_t>(read_jury_int(input, x_read));
        read_jury_separator(input, Separator::space);
        point_y[k] = static_cast<int16_t>(read_jury_int(input, y_read));
        skip_jury_line(input);
    }
    close_jury_file(input);
}

} // namespace pathcheck
