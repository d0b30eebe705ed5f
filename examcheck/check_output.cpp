// Reads and judges the contestant's file. Faults here are the contestant's,
// so every read is followed by taking the status by hand.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"
#include "subjects.h"

void check_output() {
    TextInput output;
    open_input(output, arg(3));
    if (take_io_status() != 0) {
        write_open_fault();
        stop_program(1);
    }
    if (solvable) {
        check_plan(output);
    } else {
        check_impossible(output);
    }
    // The last skip_line's status is not wanted, but a pending one would make
    // the scan below report nothing.
    take_io_status();
    if (!seek_eof(output)) {
        write_file_extra();
    }
    // Its status is not taken: the answer has been judged by now.
    close_input(output);
}
