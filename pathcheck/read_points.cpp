#include "checkrt.h"
#include "path_data.h"
#include "steps.h"

namespace pathcheck {

// The jury's file is trusted: the first fault ends the program with the
// runtime-error report. Each number keeps its low 16 bits.
void read_points() {
    TextInput input;
    open_input(input, arg(input_argument));
    require_io_ok();
    point_count = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    for (int k = 1; k <= point_count; ++k) {
        point_x[k] = static_cast<int16_t>(read_int(input));
        point_y[k] = static_cast<int16_t>(read_int(input));
        skip_line(input);
        require_io_ok();
    }
    close_input(input);
    require_io_ok();
}

} // namespace pathcheck
