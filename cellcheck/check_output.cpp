// Reads and judges the contestant's file in polled mode, replaying its moves:
// its faults are the contestant's, and end in a message of the checker's own.
#include "answer_forms.h"
#include "checkrt.h"
#include "grids.h"
#include "judging.h"
#include "steps.h"

namespace cellcheck {

void check_output() {
    TextInput output;
    open_answer(output, answer_argument);
    const Text first_line = read_text(output, max_text_length);
    skip_line(output);
    require_read_ok(answer_argument);
    answer_line = first_line;
    answer_line_read = true;
    if (solvable) {
        check_moves(output, first_line);
    } else {
        require_impossible_answer(first_line);
    }
    // Not check_answer_end: here a fault while looking leaves the warning out
    // even when the look saw more than blanks.
    const bool clean_end = seek_eof(output);
    if (take_io_status() == 0 && !clean_end) warn(extra_at_end);
    close_input(output);
    take_io_status();
}

} // namespace cellcheck
