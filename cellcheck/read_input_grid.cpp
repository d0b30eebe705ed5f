// Reads the task's grid; a fault in this jury file ends the run with a report.
#include "checkrt.h"
#include "grids.h"
#include "steps.h"

namespace cellcheck {

void read_input_grid() {
    TextInput input;
    open_input(input, arg(input_argument));
    require_io_ok();
    row_count = static_cast<int16_t>(read_int(input));
    require_io_ok();
    column_count = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    // The border needs a row and a column beyond the last cell. A grid that
    // does not fit ends like a failed bounds check.
    if (row_count > max_side || column_count > max_side) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t rows = row_count;
    for (int16_t i = 1; i <= rows; i++) {
        const int16_t columns = column_count;
        for (int16_t j = 1; j <= columns; j++) {
            input_grid[i][j] = static_cast<int16_t>(read_int(input));
            require_io_ok();
        }
    }
    close_input(input);
    require_io_ok();
}

} // namespace cellcheck
