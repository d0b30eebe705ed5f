/*
 * Defines the tables that the steps of a run share, zero at process start as static storage is,
 * and clears them whole, border included, for another run.
 */
#include "grids.h"

namespace cellcheck {

int16_t row_count;
int16_t column_count;
Grid input_grid;
Grid replay_grid;
bool solvable;
Text answer_line;
bool answer_line_read;
Grid placing_move;
CellFinding found;

void reset_grids() {
    row_count = column_count = 0;
    for (int i = 0; i < grid_side; ++i)
        for (int j = 0; j < grid_side; ++j) input_grid[i][j] = replay_grid[i][j] = placing_move[i][j] = 0;
    solvable = false;
    answer_line = Text{};
    answer_line_read = false;
    found = CellFinding{};
}

} // namespace cellcheck
