#include "grid.h"

#include "cellvalid.h"
#include "checkrt.h"
#include "jury_file.h"
#include "messages.h"

namespace cellvalid {

int16_t row_count;
int16_t column_count;
int16_t grid[grid_side][grid_side];
int32_t cell_line[grid_side][grid_side];

// Each read stands where the checker's does: M and N with the rest of N's
// line skipped, then the M·N values. Sides beyond 100 do not fit the
// checker's grids; every value must fit its 16-bit variable as it is.
void read_grid() {
    jury_file::open(arg(input_argument));
    row_count = static_cast<int16_t>(jury_file::read_number_in(row_count_name, 0, max_side));
    column_count = static_cast<int16_t>(jury_file::read_number_in(column_count_name, 0, max_side));
    jury_file::skip_rest_of_line();
    for (int i = 1; i <= row_count; ++i)
        for (int j = 1; j <= column_count; ++j) {
            grid[i][j] = static_cast<int16_t>(jury_file::read_number_in(value_name, INT16_MIN, INT16_MAX));
            cell_line[i][j] = jury_file::token_line();
        }
    jury_file::close();
}

} // namespace cellvalid
