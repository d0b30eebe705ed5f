/*
 * Walks the answer's moves again into a table of its own. It uses the checker's row_count,
 * column_count and solvable, so the checker must have run first. A read fault, a cell outside the
 * grid or a repeated cell ends the walk, and the moves before it stay recorded.
 */
#include "cell_order.h"

#include "checkrt.h"
#include "cellcheck.h"
#include "regular_file.h"

using namespace cellcheck;

int16_t placed_by_move[grid_side][grid_side];
int order_moves_read;
Text order_first_line;
bool order_line_read;

void read_placing_order() {
    // Takes any fault still pending, so that the test after open_input does not see an old one.
    take_io_status();
    if (!is_regular_file(arg(answer_argument))) return;
    TextInput output;
    open_input(output, arg(answer_argument));
    if (take_io_status() != 0) return;
    order_first_line = read_text(output, max_text_length);
    skip_line(output);
    order_line_read = take_io_status() == 0;
    const ParsedInt parsed = parse_int(2, order_first_line);
    if (order_line_read && solvable && parsed.error_position == 0) {
        const int16_t move_count = static_cast<int16_t>(parsed.value);
        for (int i = 1; i <= move_count; ++i) {
            const int16_t r = static_cast<int16_t>(read_int(output));
            const int16_t c = static_cast<int16_t>(read_int(output));
            if (take_io_status() != 0) break;
            seek_eoln(output);
            skip_line(output);
            if (take_io_status() != 0) break;
            // The max_side tests keep r and c inside the table whatever row_count and column_count
            // hold.
            if (r < 1 || r > row_count || r > max_side || c < 1 || c > column_count || c > max_side ||
                placed_by_move[r][c] != 0)
                break;
            placed_by_move[r][c] = static_cast<int16_t>(i);
            order_moves_read = i;
        }
    }
    close_input(output);
    take_io_status();
}
