// Grids from a placing order: every order gives the grid a value sum of one
// for each cell and one for each pair of side neighbours (the earlier of
// the two counts the later), and the cell placed last holds 1.
#include "families.h"
#include "grid.h"
#include "kit_random.h"

namespace cellgen {

using kit_random::random_between;

namespace {

constexpr int max_cells = max_side * max_side;
// Each cell's place in the order: row * max_side + column.
int16_t placing[max_cells];
int16_t place_of[max_side][max_side];

bool placed_later(int r, int c, int16_t place) {
    return r >= 0 && r < row_count && c >= 0 && c < column_count && place_of[r][c] > place;
}

} // namespace

void make_ordered(int m, int n) {
    row_count = m;
    column_count = n;
    const int cells = m * n;
    for (int k = 0; k < cells; ++k) placing[k] = static_cast<int16_t>(k);
    kit_random::shuffle(placing, cells);
    for (int k = 0; k < cells; ++k) place_of[placing[k] / n][placing[k] % n] = static_cast<int16_t>(k);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c) {
            const int16_t p = place_of[r][c];
            grid[r][c] = static_cast<int8_t>(1 + placed_later(r - 1, c, p) + placed_later(r + 1, c, p) +
                                             placed_later(r, c - 1, p) + placed_later(r, c + 1, p));
        }
}

// The sum no longer matches any order's.
void make_changed(int m, int n) {
    make_ordered(m, n);
    const int r = random_between(0, m - 1);
    const int c = random_between(0, n - 1);
    int8_t& cell = grid[r][c];
    if (cell == 1) ++cell;
    else if (cell == max_value) --cell;
    else cell = static_cast<int8_t>(cell + (random_between(0, 1) == 0 ? -1 : 1));
}

// Every cell then needs a neighbour placed after it, so none can be last;
// the sum stays that of an order, so it alone does not tell. The grid has
// m * n + m(n-1) + n(m-1) to share, at least 2 for each cell.
void make_cycle(int m, int n) {
    make_ordered(m, n);
    int surplus = 0;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c)
            if (grid[r][c] == 1) {
                grid[r][c] = 2;
                ++surplus;
            }
    // Above 2 while the sum exceeds 2 per cell; each step takes the next
    // such cell on from a random one.
    while (surplus > 0) {
        int k = random_between(0, m * n - 1);
        while (grid[k / n][k % n] <= 2) k = (k + 1) % (m * n);
        --grid[k / n][k % n];
        --surplus;
    }
}

void make_random_grid(int m, int n) {
    row_count = m;
    column_count = n;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c) grid[r][c] = static_cast<int8_t>(random_between(1, max_value));
}

} // namespace cellgen
