// Reads the task's grid; a fault in this jury file ends the run with a report.
#include "checkrt.h"
#include "grids.h"
#include "steps.h"

namespace cellcheck {

// Line 1 holds M and N, the rest of it skipped; then the M rows of N values,
// which the checker reads in row order across line ends.
void read_input_grid() {
    TextInput input;
    open_jury_file(input, input_argument);
    row_count = static_cast<int16_t>(read_jury_int(input, row_count_read));
    read_jury_separator(input, Separator::space);
    column_count = static_cast<int16_t>(read_jury_int(input, column_count_read));
    skip_jury_line(input);
    // The border needs a row and a column beyond the last cell. A grid that
    // does not fit ends like a failed bounds check.
    if (row_count > max_side || column_count > max_side) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t rows = row_count;
    for (int16_t i = 1; i <= rows; i++) {
        const int16_t columns = column_count;
        for (int16_t j = 1; j <= columns; j++) {
            if (j > 1) read_jury_separator(input, Separator::space);
            input_grid[i][j] = static_cast<int16_t>(read_jury_int(input, value_read));
        }
        read_jury_separator(input, Separator::line_end);
    }
    close_jury_file(input);
}

} // namespace cellcheck
