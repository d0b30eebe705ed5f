// The cell placement task for its validator's target: a file is valid when
// it holds M and N (1 to 100) and M rows of N values 1 to 5 in the exact
// layout. Placing a cell gives it 1 and raises each placed side neighbour by
// 1, so in the end a cell holds 1 and one more for each neighbour placed
// after it. The search places cells one by one; whether a cell may come
// next depends only on the set placed before it (its neighbours outside
// that set are the ones placed after it), so a set from which no order went
// on is never tried again. It runs for grids of up to 16 cells; a larger
// grid is decided only where a count shows that no order exists: each pair
// of neighbours raises exactly one of the two, and no cell can be raised by
// more neighbours than it has.
#include <cstring>

#include "cellcheck.h"
#include "cellvalid.h"
#include "exact_layout.h"
#include "validator_task.h"

namespace {

constexpr int max_side = 100;
constexpr int max_searched = 16;

int rows, columns;
int8_t value[max_side][max_side];

bool read_grid(const uint8_t* input, int length) {
    ExactLayout file(input, length);
    rows = file.number(cellcheck::row_count_read);
    file.space();
    columns = file.number(cellcheck::column_count_read);
    file.end_of_line();
    if (!file.ok || rows > max_side || columns > max_side) return false;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            if (c > 0) file.space();
            value[r][c] = static_cast<int8_t>(file.number(cellcheck::value_read));
        }
        file.end_of_line();
    }
    file.end_of_file();
    return file.ok;
}

int neighbour_count(int r, int c) { return (r > 0) + (r < rows - 1) + (c > 0) + (c < columns - 1); }

// Whether the counts leave room for an order.
bool counts_fit() {
    int64_t raises = 0;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            if (value[r][c] - 1 > neighbour_count(r, c)) return false;
            raises += value[r][c] - 1;
        }
    const int64_t pairs = int64_t{rows} * (columns - 1) + int64_t{columns} * (rows - 1);
    return raises == pairs;
}

int cells;
// Cell k is (k / columns, k % columns); neighbours[k]: a bit per neighbour.
unsigned neighbours[max_searched];
int8_t wanted_later[max_searched];
uint8_t dead[(1 << max_searched) / 8];
int placed_cell[max_searched];

bool order_from(unsigned placed_set, int placed) {
    if (placed == cells) return true;
    if (dead[placed_set / 8] & 1 << placed_set % 8) return false;
    for (int k = 0; k < cells; k++) {
        if (placed_set & 1u << k) continue;
        if (__builtin_popcount(neighbours[k] & ~placed_set) != wanted_later[k]) continue;
        placed_cell[placed] = k;
        if (order_from(placed_set | 1u << k, placed + 1)) return true;
    }
    dead[placed_set / 8] |= static_cast<uint8_t>(1 << placed_set % 8);
    return false;
}

TaskFinding find(const uint8_t* input, int length, Bytes& witness) {
    if (!read_grid(input, length)) return {false, false, false};
    if (!counts_fit()) return {true, true, false};
    cells = rows * columns;
    if (cells > max_searched) return {true, false, false};
    for (int k = 0; k < cells; k++) {
        const int r = k / columns, c = k % columns;
        unsigned bits = 0;
        if (r > 0) bits |= 1u << (k - columns);
        if (r < rows - 1) bits |= 1u << (k + columns);
        if (c > 0) bits |= 1u << (k - 1);
        if (c < columns - 1) bits |= 1u << (k + 1);
        neighbours[k] = bits;
        wanted_later[k] = static_cast<int8_t>(value[r][c] - 1);
    }
    memset(dead, 0, ((1u << cells) + 7) / 8);
    const bool exists = order_from(0, 0);
    if (exists) {
        witness.add_int(cells);
        witness.add("\r\n");
        for (int k = 0; k < cells; k++) {
            witness.add_int(placed_cell[k] / columns + 1);
            witness.add(" ");
            witness.add_int(placed_cell[k] % columns + 1);
            witness.add("\r\n");
        }
    }
    return {true, true, exists};
}

const char* const exists_lines[] = {"1\r\n", "4\n", "EI SAA \r\n", ""};

} // namespace

const ValidatorTask validator_task = {
    cellvalid::run,
    true,
    nullptr, 0,
    "j\x84" "rjekord on olemas, aga n\x84" "idisvastus on EI SAA",
    "oodati EI SAA, sest \x81" "htegi j\x84" "rjekorda ei ole",
    exists_lines, sizeof exists_lines / sizeof *exists_lines,
    find,
};
