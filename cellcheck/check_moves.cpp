// The moves: the count on the first line, then one move per line, each
// placed on the replayed grid as soon as it passes.
#include "answer_forms.h"
#include "checkrt.h"
#include "grids.h"
#include "judging.h"
#include "messages.h"
#include "place_cell.h"
#include "steps.h"

namespace cellcheck {

namespace {

// The count stands on line 1, and move i on line i + 1.
int32_t move_line(int16_t move) { return int32_t{move} + 1; }

// Keeps a rejection's finding; cold, as the rejection is.
[[gnu::noinline, gnu::cold]] void keep_finding(Finding finding, int16_t move, int16_t r, int16_t c) {
    found = CellFinding{finding, move, r, c};
}

} // namespace

void check_moves(TextInput& output, const Text& first_line) {
    // Width 2: the count keeps its low 16 bits whatever the width.
    const ParsedInt parsed = parse_int(2, first_line);
    const int16_t move_count = static_cast<int16_t>(parsed.value);
    if (parsed.error_position != 0) {
        keep_finding(Finding::bad_count, 0, 0, 0);
        reject(bad_count, first_line);
    }
    const int32_t cell_count = int32_t{row_count} * int32_t{column_count};
    if (int32_t{move_count} != cell_count) warn(wrong_count, move_count, should_be, cell_count);
    // At most 10,000 moves can be placed before one repeats or leaves the
    // grid, so the 16-bit index never wraps.
    for (int16_t i = 1; i <= move_count; i++) {
        const int16_t r = static_cast<int16_t>(read_int(output));
        const int16_t c = static_cast<int16_t>(read_int(output));
        require_read_ok(answer_argument);
        if (!seek_eoln(output)) {
            // A fault while looking at the rest of the line is a read fault
            // too; left pending, it would silence the warning.
            require_read_ok(answer_argument);
            warn_extra_on_line(move_line(i));
        }
        // After a clean look its fault is taken here: skip_line does nothing
        // while one is pending.
        skip_line(output);
        require_read_ok(answer_argument);
        if (r < 1 || r > row_count || c < 1 || c > column_count) {
            keep_finding(Finding::bad_move, i, r, c);
            reject(bad_move, r, ' ', c);
        }
        if (replay_grid[r][c] > 0) {
            keep_finding(Finding::repeated_move, i, r, c);
            reject(repeated_move, r, ' ', c);
        }
        placing_move[r][c] = i;
        place_cell(r, c);
    }
}

} // namespace cellcheck
