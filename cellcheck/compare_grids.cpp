// Compares the replayed grid with the task's grid, row by row.
#include <cstring>

#include "grids.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"

namespace cellcheck {

void compare_grids() {
    if (!solvable) return;
    for (int16_t i = 1; i <= row_count; i++) {
        // A row that matches whole is passed in one comparison.
        if (column_count > 0 &&
            memcmp(&replay_grid[i][1], &input_grid[i][1], sizeof(int16_t) * static_cast<size_t>(column_count)) == 0)
            continue;
        for (int16_t j = 1; j <= column_count; j++) {
            if (replay_grid[i][j] != input_grid[i][j]) {
                found = CellFinding{Finding::wrong_value, 0, i, j};
                reject(wrong_value, replay_grid[i][j], at_position, i, ' ', j, should_be, input_grid[i][j]);
            }
        }
    }
}

} // namespace cellcheck
