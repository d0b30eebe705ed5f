// The move rule: a new cell holds 1 and raises each placed side neighbour by 1.
#include "grids.h"
#include "procedures.h"

void place_cell(int16_t r, int16_t c) {
    replay_grid[r][c] = 1;
    // Border and unplaced elements hold 0 and are left alone.
    if (replay_grid[r - 1][c] > 0) replay_grid[r - 1][c]++;
    if (replay_grid[r + 1][c] > 0) replay_grid[r + 1][c]++;
    if (replay_grid[r][c - 1] > 0) replay_grid[r][c - 1]++;
    if (replay_grid[r][c + 1] > 0) replay_grid[r][c + 1]++;
}
