// order_exists() against every placing order of the small grids, and on
// chosen grids up to the largest size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "grids.h"
#include "order_exists.h"

namespace {

using cellcheck::column_count;
using cellcheck::input_grid;
using cellcheck::row_count;

// Plays the placing order (cell k at row order[k] / columns, column
// order[k] % columns, from 0) on an m × n grid with a border of 0.
void play(int m, int n, const std::vector<int>& order, std::vector<int16_t>& grid) {
    // The grid is stored flat with a ring of border cells, so cell (r, c), counted from 1, stands
    // at r * (n + 2) + c. The ring lets every cell look at four neighbours without a bounds test.
    grid.assign(static_cast<size_t>((m + 2) * (n + 2)), 0);
    const int width = n + 2;
    for (int cell : order) {
        // On a 2 × 3 grid the width is 5, and cell 4 is row 2, column 2: (4 / 3 + 1) * 5 + 4 % 3 +
        // 1 = 12.
        const int at = (cell / n + 1) * width + cell % n + 1;
        grid[static_cast<size_t>(at)] = 1;
        for (int near : {at - 1, at + 1, at - width, at + width}) {
            // A value above 0 marks a placed cell, so neither the border nor an empty cell is ever
            // raised. Each cell therefore ends as 1 plus the number of its neighbours placed after
            // it.
            if (grid[static_cast<size_t>(near)] > 0) ++grid[static_cast<size_t>(near)];
        }
    }
}

// Takes a grid in the layout play() fills. Both layouts count the inner cells from 1, so r and c
// carry over unchanged and the border is left out.
void load(int m, int n, const std::vector<int16_t>& bordered) {
    cellcheck::reset_grids();
    row_count = static_cast<int16_t>(m);
    column_count = static_cast<int16_t>(n);
    for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= n; ++c) input_grid[r][c] = bordered[static_cast<size_t>(r * (n + 2) + c)];
}

// Whether the order offered by the last order_exists() places every cell
// once and gives the input grid.
bool offered_order_gives_input() {
    const int m = row_count, n = column_count;
    // With exactly m * n entries, all in range and none repeated, the loop below proves that every
    // cell is placed once.
    if (cellvalid::order_length() != m * n) return false;
    std::vector<int> order;
    std::vector<bool> seen(static_cast<size_t>(m * n), false);
    for (int16_t i = 1; i <= cellvalid::order_length(); ++i) {
        const int r = cellvalid::order_row(i), c = cellvalid::order_column(i);
        // This must come before the index into seen is formed. It also catches the 0 that
        // order_row() and order_column() give for a position outside the found order.
        if (r < 1 || r > m || c < 1 || c > n) return false;
        const int cell = (r - 1) * n + c - 1;
        if (seen[static_cast<size_t>(cell)]) return false;
        seen[static_cast<size_t>(cell)] = true;
        order.push_back(cell);
    }
    std::vector<int16_t> grid;
    play(m, n, order, grid);
    for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= n; ++c)
            if (grid[static_cast<size_t>(r * (n + 2) + c)] != input_grid[r][c]) return false;
    return true;
}

// For every shape of at most 9 cells: the grids that some order gives are
// found by trying every order; then every grid of values 1..5 is judged.
TEST(OrderExists, AgreesWithAllOrdersOnEverySmallGrid) {
    for (int m = 1; m <= 9; ++m) {
        // Nine cells keep the full search affordable: 9! = 362880 orders and 5^9 = 1953125 grids
        // for the largest shapes.
        for (int n = 1; m * n <= 9; ++n) {
            SCOPED_TRACE(testing::Message() << m << " x " << n);
            const int cells = m * n;
            int grid_total = 1;
            for (int k = 0; k < cells; ++k) grid_total *= 5;
            // A grid's code: its values less 1, row by row, as a base-5 number.
            auto code_of = [&](const std::vector<int16_t>& bordered) {
                // The 1 × 3 grid 1, 2, 2 has the digits 0, 1, 1 and so the code 6. play() yields
                // only values 1 to 5, which keeps every code below grid_total.
                int code = 0;
                for (int r = 1; r <= m; ++r)
                    for (int c = 1; c <= n; ++c) code = code * 5 + bordered[static_cast<size_t>(r * (n + 2) + c)] - 1;
                return code;
            };
            std::vector<bool> reachable(static_cast<size_t>(grid_total), false);
            std::vector<int> order(static_cast<size_t>(cells));
            // next_permutation() stops after the descending order, so all orders are visited only
            // when the start is ascending.
            std::iota(order.begin(), order.end(), 0);
            std::vector<int16_t> bordered;
            do {
                play(m, n, order, bordered);
                reachable[static_cast<size_t>(code_of(bordered))] = true;
            } while (std::next_permutation(order.begin(), order.end()));

            cellcheck::reset_grids();
            row_count = static_cast<int16_t>(m);
            column_count = static_cast<int16_t>(n);
            // Counts through the codes in order: the last cell is the lowest digit.
            for (int r = 1; r <= m; ++r)
                for (int c = 1; c <= n; ++c) input_grid[r][c] = 1;
            int disagreements = 0, bad_orders = 0, found = 0;
            for (int code = 0; code < grid_total; ++code) {
                const bool exists = cellvalid::order_exists();
                // The count rises only on a mismatch, because && stops at the first false operand.
                // Three are reported in detail, while the rest still count towards the total
                // checked below.
                if (exists != reachable[static_cast<size_t>(code)] && ++disagreements <= 3) {
                    ADD_FAILURE() << "grid code " << code << ": order_exists() says " << exists;
                }
                if (exists) {
                    ++found;
                    if (!offered_order_gives_input() && ++bad_orders <= 3) {
                        ADD_FAILURE() << "grid code " << code << ": the offered order does not give the grid";
                    }
                }
                // Adds 1 to the base-5 number with carry, which keeps the grid in step with code:
                // 1, 5 (code 4) becomes 2, 1 (code 5).
                for (int at = cells - 1; at >= 0; --at) {
                    int16_t& value = input_grid[at / n + 1][at % n + 1];
                    if (value < 5) {
                        ++value;
                        break;
                    }
                    value = 1;
                }
            }
            EXPECT_EQ(disagreements, 0);
            EXPECT_EQ(bad_orders, 0);
            EXPECT_EQ(found, std::count(reachable.begin(), reachable.end(), true));
        }
    }
}

struct HandCase {
    const char* name;
    int m, n;
    std::vector<int16_t> values; // row by row
    bool exists;
};

TEST(OrderExists, HandCases) {
    // In a solvable grid the values less 1 add up to the number of neighbouring pairs: 3, 2, 2, 1
    // gives 2 + 1 + 1 + 0 = 4 for the four pairs of a 2 × 2 grid. Four 2s also give 4, yet no cell
    // holds the 1 that the last placed cell must have.
    const HandCase cases[] = {
        {"a corner placed first", 2, 2, {3, 2, 2, 1}, true},
        {"all 2 would need a cycle", 2, 2, {2, 2, 2, 2}, false},
        {"a row from its right end", 1, 3, {1, 2, 2}, true},
        {"two neighbours both last", 1, 2, {1, 1}, false},
        {"a single cell", 1, 1, {1}, true},
        {"a single cell above 1", 1, 1, {2}, false},
        {"value 0", 1, 3, {1, 0, 1}, false},
        {"value 6", 3, 3, {1, 3, 1, 3, 6, 3, 1, 3, 1}, false},
        {"value 5 at the centre", 3, 3, {1, 3, 1, 3, 5, 3, 1, 3, 1}, true},
        {"value 5 on an edge", 2, 3, {1, 5, 1, 1, 2, 1}, false},
        {"the lowest value", 1, 2, {1, INT16_MIN}, false},
        {"the highest value", 1, 2, {INT16_MAX, 1}, false},
    };
    for (const HandCase& hand : cases) {
        SCOPED_TRACE(hand.name);
        cellcheck::reset_grids();
        row_count = static_cast<int16_t>(hand.m);
        column_count = static_cast<int16_t>(hand.n);
        for (int r = 1; r <= hand.m; ++r)
            for (int c = 1; c <= hand.n; ++c)
                input_grid[r][c] = hand.values[static_cast<size_t>((r - 1) * hand.n + c - 1)];
        // The whole array is copied, border and unused cells included, so a write anywhere in it
        // shows up in the comparison at the end.
        cellcheck::Grid before;
        std::memcpy(before, input_grid, sizeof before);
        EXPECT_EQ(cellvalid::order_exists(), hand.exists);
        if (hand.exists) {
            EXPECT_TRUE(offered_order_gives_input());
        } else {
            EXPECT_EQ(cellvalid::order_length(), 0);
        }
        EXPECT_EQ(std::memcmp(before, input_grid, sizeof before), 0) << "the input grid was changed";
    }
}

// Any one cell changed breaks the grid: the values of any order's grid sum
// to the cells plus the neighbouring pairs.
TEST(OrderExists, LargestGridFromAnOrderAndWithOneCellChanged) {
    constexpr int side = cellcheck::max_side;
    std::vector<int> row_major(side * side);
    std::iota(row_major.begin(), row_major.end(), 0);
    std::vector<int> shuffled = row_major;
    uint32_t state = 12345;
    // Shuffles from the end, swapping each place with one at or before it. The fixed start value
    // gives the same order on every run, and it must not be 0, since the shifts and xors would
    // then yield 0 forever.
    for (size_t k = shuffled.size() - 1; k > 0; --k) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::swap(shuffled[k], shuffled[state % (k + 1)]);
    }
    for (const std::vector<int>* order : {&row_major, &shuffled}) {
        SCOPED_TRACE(order == &row_major ? "row by row" : "shuffled");
        std::vector<int16_t> bordered;
        play(side, side, *order, bordered);
        load(side, side, bordered);
        EXPECT_TRUE(cellvalid::order_exists());
        EXPECT_TRUE(offered_order_gives_input());
        // Each pair of neighbours adds 1 to whichever was placed first, so the sum is the same for
        // every order: 4 + 4 = 8 on a 2 × 2 grid. One cell off by 1 gives 7 or 9, which no order
        // can reach.
        for (int16_t delta : {-1, 1}) {
            int16_t& value = input_grid[side / 2][side / 3];
            const int16_t kept = value;
            value = static_cast<int16_t>(kept + delta);
            EXPECT_FALSE(cellvalid::order_exists());
            value = kept;
        }
        EXPECT_TRUE(cellvalid::order_exists()) << "a stale table after a refusal";
    }
}

} // namespace
