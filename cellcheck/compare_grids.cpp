// Compares the replayed grid with the task's grid, row by row.
#include "checkrt.h"
#include "grids.h"
#include "messages.h"
#include "procedures.h"

void compare_grids() {
    if (!solvable) return;
    for (int16_t i = 1; i <= row_count; i++) {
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
