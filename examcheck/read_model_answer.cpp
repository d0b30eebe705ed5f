// Learns from the first line of the jury's answer whether a plan exists.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"
#include "subjects.h"

void read_model_answer() {
    TextInput model;
    open_input(model, arg(2));
    require_io_ok();
    const Text line = read_text(model, max_text_length);
    skip_line(model);
    require_io_ok();
    solvable = !same_text(line, text_from(impossible_answer));
    close_input(model);
    require_io_ok();
}
