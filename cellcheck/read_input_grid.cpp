// Reads the task's grid; a fault in this jury file ends the run with a report.
#include "checkrt.h"
#include "grids.h"
#include "steps.h"

namespace cellcheck {

namespace {

// Line 1 holds M and N, the rest of it skipped; then the M rows of N values,
// which the checker reads in row order across line ends.
template <typename Reads>
void read_input_grid_by() {
    TextInput input;
    open_jury_file(input, input_argument);
    row_count = static_cast<int16_t>(Reads::number(input, row_count_read));
    Reads::separator(input, Separator::space);
    column_count = static_cast<int16_t>(Reads::number(input, column_count_read));
    Reads::skip_line(input);
    // The border needs a row and a column beyond the last cell. A grid that
    // does not fit ends like a failed bounds check.
    if (row_count > max_side || column_count > max_side) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t rows = row_count;
    for (int16_t i = 1; i <= rows; i++) {
        const int16_t columns = column_count;
        for (int16_t j = 1; j <= columns; j++) {
            if (j > 1) Reads::separator(input, Separator::space);
            input_grid[i][j] = static_cast<int16_t>(Reads::number(input, value_read));
        }
        Reads::separator(input, Separator::line_end);
    }
    close_jury_file(input);
}

} // namespace

// The validators read the file by the same procedure.
void read_input_grid() {
    if (validating_jury_files()) read_input_grid_by<ValidatingReads>();
    else read_input_grid_by<CheckingReads>();
}

} // namespace cellcheck
