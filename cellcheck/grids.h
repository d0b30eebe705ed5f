// The program-wide state: the task's grid, the grid replayed from the
// contestant's moves, and whether the instance has an order at all.
#pragma once
#include <cstdint>

namespace cellcheck {

// Rows and columns 1..100 hold cells; rows and columns 0 and 101 are a
// border that stays 0, so neighbours need no bounds test.
constexpr int max_side = 100;
constexpr int grid_side = max_side + 2;

using Grid = int16_t[grid_side][grid_side];

extern int16_t row_count;    // M
extern int16_t column_count; // N
extern Grid input_grid;
extern Grid replay_grid; // 0 = not placed
extern bool solvable;

// Puts the grids back as a fresh process has them (the replayed grid must
// start with no cell placed), for a host that runs the checker again in the
// same process.
void reset_grids();

} // namespace cellcheck
