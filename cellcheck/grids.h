// The program-wide state: the task's grid, the grid replayed from the
// contestant's moves, whether the instance has an order at all, and what
// the judging of the answer found.
#pragma once
#include <cstdint>

#include "text.h"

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

// Kept as the answer is judged, for a host that shows the verdict after
// the run: line 1 once read, the move that placed each cell, and the
// rejection at the moment it is found.
extern Text answer_line;     // line 1: the count of moves, or the words that none exist
extern bool answer_line_read;
extern Grid placing_move;    // 0 = not placed
enum class Finding : uint8_t { none, bad_count, bad_move, repeated_move, wrong_value };
struct CellFinding {
    Finding finding;
    int16_t move;        // bad_move, repeated_move: the move's number
    int16_t row, column; // the move's cell, or the first cell whose value is wrong
};
extern CellFinding found;

// Puts the tables back as a fresh process has them (the replayed grid must
// start with no cell placed), for a host that runs the checker again in the
// same process.
void reset_grids();

} // namespace cellcheck
