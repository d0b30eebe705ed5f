// Compares the replayed grid with the task's grid, row by row.
#include <cstring>

#include "checkrt.h"
#include "grids.h"
#include "messages.h"
#include "procedures.h"

void compare_grids() {
    if (!solvable) return;
    for (int16_t i = 1; i <= row_count; i++) {
        // A row that matches whole is passed in one comparison.
        if (column_count > 0 &&
            memcmp(&replay_grid[i][1], &input_grid[i][1], sizeof(int16_t) * static_cast<size_t>(column_count)) == 0)
            continue;
        for (int16_t j = 1; j <= column_count; j++) {
            if (replay_grid[i][j] != input_grid[i][j]) {
                write_text(wrong_value_prefix);
                write_int(replay_grid[i][j]);
                write_text(at_position);
                write_int(i);
                write_char(' ');
                write_int(j);
                write_text(should_be);
                write_int(input_grid[i][j]);
                end_line();
                stop_program(1);
            }
        }
    }
}
