#include "order_exists.h"

#include "grids.h"

namespace cellvalid {

namespace {

using cellcheck::grid_side;
using cellcheck::max_side;

constexpr int max_cells = max_side * max_side;
// A cell holds 1 and up to one for each of its four side neighbours.
constexpr int max_value = 5;

// residual[r][c]: the cell's value, less 1, less its neighbours peeled so
// far; how many of its still unpeeled neighbours must be placed after it.
int16_t residual[grid_side][grid_side];
// Cells not yet peeled; the border never is, so neighbours need no bounds test.
bool open[grid_side][grid_side];

// The cells in peel order, each entered when its residual reaches 0; the
// entries not yet taken are the queue of cells that may be peeled next.
int16_t peel_row[max_cells];
int16_t peel_column[max_cells];
int16_t found_length;

int16_t clamped_side(int16_t side) { return side > max_side ? static_cast<int16_t>(max_side) : side; }

} // namespace

// Peels from the end: the cell placed last has no neighbour after it, so it
// holds 1, and so on back. A cell whose residual is 0 may be the last of the
// cells still unpeeled; peeling it lowers the residual of each unpeeled
// neighbour. An order exists exactly when every cell is peeled.
//
// (a) The reverse of a full peel is an order that gives the grid: when a cell
// is peeled, the neighbours placed after it in the reverse are exactly those
// peeled before it, and its residual, 0, says they number its value less 1.
// (b) The choice among residual-0 cells never matters: if the unpeeled cells
// have an order that gives their residuals, and x has residual 0, then all of
// x's unpeeled neighbours come before x in it, so moving x to its end keeps
// it valid. Hence peeling any residual-0 cell keeps a valid order for the
// rest, and a residual below 0 proves that none is left.
bool order_exists() {
    found_length = 0;
    if (cellcheck::row_count < 1 || cellcheck::column_count < 1) return true;
    const int16_t m = clamped_side(cellcheck::row_count);
    const int16_t n = clamped_side(cellcheck::column_count);
    int tail = 0;
    for (int16_t r = 0; r <= m + 1; ++r) {
        for (int16_t c = 0; c <= n + 1; ++c) {
            const bool inside = r >= 1 && r <= m && c >= 1 && c <= n;
            open[r][c] = inside;
            if (!inside) continue;
            const int16_t value = cellcheck::input_grid[r][c];
            if (value < 1 || value > max_value) return false;
            residual[r][c] = static_cast<int16_t>(value - 1);
            if (residual[r][c] == 0) {
                peel_row[tail] = r;
                peel_column[tail] = c;
                ++tail;
            }
        }
    }
    constexpr int step_row[4] = {-1, 1, 0, 0};
    constexpr int step_column[4] = {0, 0, -1, 1};
    // A cell enters the queue once, as residuals only fall and one below 0
    // ends the search, so the queue never holds more than the cells.
    for (int head = 0; head < tail; ++head) {
        const int16_t r = peel_row[head];
        const int16_t c = peel_column[head];
        open[r][c] = false;
        for (int k = 0; k < 4; ++k) {
            const int nr = r + step_row[k];
            const int nc = c + step_column[k];
            if (!open[nr][nc]) continue;
            const int16_t left = --residual[nr][nc];
            if (left < 0) return false;
            if (left == 0) {
                peel_row[tail] = static_cast<int16_t>(nr);
                peel_column[tail] = static_cast<int16_t>(nc);
                ++tail;
            }
        }
    }
    if (tail != m * n) return false;
    found_length = static_cast<int16_t>(tail);
    return true;
}

int16_t order_length() { return found_length; }

// The placing order is the peel order reversed.
int16_t order_row(int16_t i) { return i >= 1 && i <= found_length ? peel_row[found_length - i] : 0; }

int16_t order_column(int16_t i) { return i >= 1 && i <= found_length ? peel_column[found_length - i] : 0; }

} // namespace cellvalid
