/*
 * Holds the one grid that the families fill and writes it as text; row_count and column_count must
 * be set before write_grid.
 */
#include "grid.h"

#include "checkrt.h"

namespace cellgen {

int8_t grid[max_side][max_side];
int row_count, column_count;

void write_grid() {
    write_int(row_count);
    write_char(' ');
    write_int(column_count);
    end_line_lf();
    for (int r = 0; r < row_count; ++r) {
        for (int c = 0; c < column_count; ++c) {
            if (c > 0) write_char(' ');
            write_int(grid[r][c]);
        }
        end_line_lf();
    }
}

} // namespace cellgen
