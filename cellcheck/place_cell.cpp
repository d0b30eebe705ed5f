// The move rule: a new cell holds 1 and raises each placed side neighbour by 1.
#include <cstddef>

#include "grids.h"
#include "procedures.h"

namespace {

// Border and unplaced elements hold 0 and are left alone.
inline void raise_if_placed(int16_t& element) {
    if (element > 0) ++element;
}

} // namespace

void place_cell(int16_t r, int16_t c) {
    // Indexes the width of a pointer, so that neighbours are plain offsets.
    const ptrdiff_t row = r;
    const ptrdiff_t column = c;
    replay_grid[row][column] = 1;
    raise_if_placed(replay_grid[row][column - 1]);
    raise_if_placed(replay_grid[row][column + 1]);
    raise_if_placed(replay_grid[row - 1][column]);
    raise_if_placed(replay_grid[row + 1][column]);
}
