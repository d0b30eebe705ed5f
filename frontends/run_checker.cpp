// Runs the checker with its output captured, and tells its outcome from
// the way it ended.
#include "arguments.h"
#include "front_end.h"
#include "host.h"
#include "judging.h"
#include "output.h"
#include "termination.h"

namespace {

Text kit_arguments[3];
int checker_argc;
char** checker_argv;

uint16_t capture_write(const uint8_t* bytes, int size, int* accepted) {
    capture_bytes(bytes, size);
    *accepted = size;
    return 0;
}

// Reached by every end of the checker, the fault handler's included.
[[noreturn]] void capture_end(ProgramEnd end) {
    // A fault while the messages are written ends as the kit's programs end.
    host_take_over(nullptr);
    settle_capture();
    // A runtime error is a fault whatever its number; a stop with 1 is a
    // rejection.
    const bool verdict = end.kind != EndKind::runtime_error;
    Outcome outcome = verdict && end.code == 0   ? Outcome::accepted
                      : verdict && end.code == 1 ? Outcome::rejected
                                                 : Outcome::fault;
    finish_front_end(outcome, end.code);
}

const Host capture_host = {capture_write, capture_end, false};

} // namespace

void keep_program_arguments(int argc, char** argv) {
    checker_argc = argc;
    checker_argv = argv;
}

void run_checker(const Text& input, const Text& model, const Text& output) {
    const int count = kit_checker.file_count;
    kit_arguments[0] = input;
    kit_arguments[1] = count == 3 ? model : output;
    kit_arguments[2] = output;
    supply_arguments(count, kit_arguments);
    host_take_over(&capture_host);
    start_program(checker_argc, checker_argv);
    kit_checker.run();
    // An entry that came back ends as a main procedure that returns.
    capture_end({EndKind::returned, 0});
}

namespace {

// One line of the front end's own, in the checker's code page, then the end
// as a fault.
[[noreturn]] void refuse(const char* start, const Text& middle, const char* tail, uint16_t code) {
    host_take_over(&capture_host);
    write_text(start);
    write_text(middle);
    write_text(tail);
    end_line();
    host_take_over(nullptr);
    settle_capture();
    finish_front_end(Outcome::fault, code);
}

} // namespace

void refuse_arguments(const char* roles) { refuse(usage_start, arg(0), roles, 1); }

void refuse_file(const Text& name, uint16_t status) { refuse(file_fault_start, name, at_opening, status); }
