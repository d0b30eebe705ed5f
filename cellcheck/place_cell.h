// The move rule: a new cell holds 1 and raises each placed side neighbour
// by 1. Inline, since it runs once per move.
#pragma once
#include <cstdint>

#include "grids.h"

namespace cellcheck {

// Border and unplaced elements hold 0 and are left alone.
inline void raise_if_placed(int16_t& element) {
    if (element > 0) ++element;
}

// Places cell (r, c) of the replayed grid; r and c lie inside the grid.
inline void place_cell(int16_t r, int16_t c) {
    int16_t* const row_above = replay_grid[r - 1];
    int16_t* const row = replay_grid[r];
    int16_t* const row_below = replay_grid[r + 1];
    row[c] = 1;
    raise_if_placed(row[c - 1]);
    raise_if_placed(row[c + 1]);
    raise_if_placed(row_above[c]);
    raise_if_placed(row_below[c]);
}

} // namespace cellcheck
