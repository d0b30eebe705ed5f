// The move rule: a new cell holds 1 and raises each placed side neighbour
// by 1. Inline, since it runs once per move.
#pragma once
#include <cstddef>
#include <cstdint>

#include "grids.h"

// Border and unplaced elements hold 0 and are left alone.
inline void raise_if_placed(int16_t& element) {
    if (element > 0) ++element;
}

// Places cell (r, c) of the replayed grid; r and c lie inside the grid.
inline void place_cell(int16_t r, int16_t c) {
    // Indexes the width of a pointer, so that neighbours are plain offsets.
    const ptrdiff_t row = r;
    const ptrdiff_t column = c;
    replay_grid[row][column] = 1;
    raise_if_placed(replay_grid[row][column - 1]);
    raise_if_placed(replay_grid[row][column + 1]);
    raise_if_placed(replay_grid[row - 1][column]);
    raise_if_placed(replay_grid[row + 1][column]);
}
