// Reads and judges the contestant's file, replaying its moves. Faults here are
// the contestant's, so every read is followed by taking the status by hand.
#include "checkrt.h"
#include "grids.h"
#include "messages.h"
#include "place_cell.h"
#include "procedures.h"

static void check_moves(TextInput& output, const Text& first_line) {
    // Width 2: the count keeps its low 16 bits whatever the width.
    const ParsedInt parsed = parse_int(2, first_line);
    const int16_t move_count = static_cast<int16_t>(parsed.value);
    if (parsed.error_position != 0) {
        write_text(bad_count_prefix);
        write_text(first_line);
        end_line();
        stop_program(1);
    }
    const int32_t cell_count = int32_t{row_count} * int32_t{column_count};
    if (int32_t{move_count} != cell_count) {
        write_text(wrong_count_prefix);
        write_int(move_count);
        write_text(should_be);
        write_int(cell_count);
        end_warning();
    }
    // At most 10,000 moves can be placed before one repeats or leaves the
    // grid, so the 16-bit index never wraps.
    for (int16_t i = 1; i <= move_count; i++) {
        const int16_t r = static_cast<int16_t>(read_int(output));
        const int16_t c = static_cast<int16_t>(read_int(output));
        if (take_io_status() != 0) {
            write_file_fault(read_fault_tail);
            stop_program(1);
        }
        const bool line_clean = seek_eoln(output);
        // A fault while looking at the rest of the line is a read fault too;
        // left pending, it would silence every later line.
        if (take_io_status() != 0) {
            write_file_fault(read_fault_tail);
            stop_program(1);
        }
        if (!line_clean) {
            write_text(line_extra_prefix);
            write_int(i + 1);
            write_text(line_extra_tail);
            end_warning();
        }
        skip_line(output);
        if (take_io_status() != 0) {
            write_file_fault(read_fault_tail);
            stop_program(1);
        }
        if (r < 1 || r > row_count || c < 1 || c > column_count) {
            write_move(bad_move_prefix, r, c);
            stop_program(1);
        }
        if (replay_grid[r][c] > 0) {
            write_move(repeated_move_prefix, r, c);
            stop_program(1);
        }
        place_cell(r, c);
    }
}

void check_output() {
    TextInput output;
    open_input(output, arg(3));
    if (take_io_status() != 0) {
        write_file_fault(open_fault_tail);
        stop_program(1);
    }
    const Text first_line = read_text(output, max_text_length);
    skip_line(output);
    if (take_io_status() != 0) {
        write_file_fault(read_fault_tail);
        stop_program(1);
    }
    if (solvable) {
        check_moves(output, first_line);
    } else if (!same_text(first_line, text_from(no_order_answer))) {
        write_text(wrong_answer_prefix);
        write_text(first_line);
        write_text(should_be);
        write_text(no_order_answer);
        end_line();
        stop_program(1);
    }
    const bool clean_end = seek_eof(output);
    // Every move is in: a fault past them only leaves the warning out, and
    // must not silence the verdict.
    if (take_io_status() == 0 && !clean_end) {
        write_text(file_extra);
        end_warning();
    }
    close_input(output);
    take_io_status();
}
