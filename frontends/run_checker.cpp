// Runs the checker with its output captured, and tells its outcome from
// the way it ended.
#include "arguments.h"
#include "front_end.h"
#include "host.h"
#include "judging.h"
#include "output.h"
#include "protected_run.h"

namespace {

Text kit_arguments[3];

uint16_t capture_write(const uint8_t* bytes, int size, int* accepted) {
    capture_bytes(bytes, size);
    *accepted = size;
    return 0;
}

const Host capture_host = {capture_write, false};

// Only a stop gives a verdict: 0 accepted, 1 rejected. A runtime error is a
// fault whatever its number, and so is an entry that came back, which no
// checker's does.
Outcome outcome_of(ProgramEnd end) {
    if (end.kind != EndKind::stopped) return Outcome::fault;
    return end.code == 0 ? Outcome::accepted : end.code == 1 ? Outcome::rejected : Outcome::fault;
}

} // namespace

void run_checker(const Text& input, const Text& model, const Text& output, AnswerFrom from) {
    const int count = kit_checker.file_count;
    kit_arguments[0] = input;
    kit_arguments[1] = count == 3 ? model : output;
    kit_arguments[2] = output;
    const ProgramEnd end = run_protected(kit_checker.run, count, kit_arguments, &capture_host);
    settle_capture();
    // The checker's line stands: "Viga faili " + the name + " avamisel".
    if (from == AnswerFrom::system && answer_open_fault() != 0) finish_front_end(Outcome::fault, answer_open_fault());
    finish_front_end(outcome_of(end), end.code);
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

