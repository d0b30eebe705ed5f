// The impossible form: the first line must be the jury's words exactly.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"

void check_impossible(TextInput& output) {
    const Text line = read_text(output, max_text_length);
    skip_line(output);
    if (take_io_status() != 0) {
        write_read_fault();
        stop_program(1);
    }
    if (!same_text(line, text_from(impossible_answer))) {
        write_wrong_answer(line);
        stop_program(1);
    }
}
