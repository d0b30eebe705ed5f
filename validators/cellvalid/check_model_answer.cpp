#include "cellvalid.h"
#include "checkrt.h"
#include "grid.h"
#include "jury_file.h"
#include "judging.h"
#include "messages.h"

namespace cellvalid {

namespace {

bool placed(int i, int j) { return grid[i][j] != 0; }

int placed_neighbours(int i, int j) {
    return placed(i - 1, j) + placed(i + 1, j) + placed(i, j - 1) + placed(i, j + 1);
}

template <typename... Pieces>
[[noreturn]] void refuse_model(Pieces... pieces) {
    reject(jury_file::model_fault_start, 1, jury_file::at_line, pieces...);
}

} // namespace

// Where the model answer says that an order exists, the grid must be one
// that some order can give, or every answer is rejected. A cell of 0 is
// never placed (the checker accepts a shorter order after its warning);
// a placed cell ends as 1 plus its placed neighbours placed after it, and
// each pair of placed neighbours adds exactly 1 to the earlier of the two.
// Both tests are needed, not enough: a grid that passes them may still have
// no order.
void check_model_answer() {
    if (!read_solvable(model_argument)) return;
    int32_t sum = 0, pairs = 0;
    for (int i = 1; i <= row_count; ++i)
        for (int j = 1; j <= column_count; ++j) {
            if (!placed(i, j)) continue;
            const int most = 1 + placed_neighbours(i, j);
            if (grid[i][j] < 0 || grid[i][j] > most)
                refuse_model(cell_start, i, ' ', j, cell_value, grid[i][j], cell_range, most);
            sum += grid[i][j] - 1;
            pairs += placed(i + 1, j) + placed(i, j + 1);
        }
    if (sum != pairs) refuse_model(sum_start, sum, should_be, pairs);
}

} // namespace cellvalid
