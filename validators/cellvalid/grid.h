// The program-wide grid of the task, as the validator read it.
#pragma once
#include <cstdint>

namespace cellvalid {

// The checker's grids: 100 by 100 cells inside a border of zeros.
constexpr int max_side = 100;
constexpr int grid_side = max_side + 2;

extern int16_t row_count;
extern int16_t column_count;
extern int16_t grid[grid_side][grid_side];
extern int32_t cell_line[grid_side][grid_side]; // the line that holds each value

void read_grid();          // refuses the first fault of reading, in file order
void check_model_answer(); // refuses "an order exists" for a grid that no order gives

} // namespace cellvalid
