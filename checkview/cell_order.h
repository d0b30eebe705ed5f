// The contestant's cell order read a second time, for what cellcheck keeps
// only while it runs: which move placed each cell. The reading takes the
// same steps as the checker's and stops where the checker stops; the
// verdict never depends on it.
#pragma once
#include <cstdint>

#include "grids.h"
#include "text.h"

extern int16_t placed_by_move[cellcheck::grid_side][cellcheck::grid_side]; // 0: not placed
extern int order_moves_read;                         // moves placed
extern Text order_first_line;
extern bool order_line_read;

// Reads the answer named by argument 3 after the checker's run; only a
// regular file can be read twice.
void read_placing_order();
