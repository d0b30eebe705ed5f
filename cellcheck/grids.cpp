#include "grids.h"

namespace cellcheck {

int16_t row_count;
int16_t column_count;
Grid input_grid;
Grid replay_grid;
bool solvable;

void reset_grids() {
    row_count = column_count = 0;
    for (int i = 0; i < grid_side; ++i)
        for (int j = 0; j < grid_side; ++j) input_grid[i][j] = replay_grid[i][j] = 0;
    solvable = false;
}

} // namespace cellcheck
