// Runs the hosted program with its output captured, and tells its outcome
// from the way it ended.
#include "arguments.h"
#include "front_end.h"
#include "host.h"
#include "judging.h"
#include "output.h"
#include "protected_run.h"

namespace {

Text checker_files[3];

uint16_t capture_write(const uint8_t* bytes, int size, int* accepted) {
    capture_bytes(bytes, size);
    *accepted = size;
    return 0;
}

const Host capture_host = {capture_write, false};

// Only a stop gives a verdict: 0 passed, 1 failed. A runtime error is a
// fault whatever its number, and so is an entry that came back, which no
// program's does.
Outcome outcome_of(ProgramEnd end) {
    if (end.kind != EndKind::stopped) return Outcome::fault;
    return end.code == 0 ? Outcome::passed : end.code == 1 ? Outcome::failed : Outcome::fault;
}

} // namespace

void run_hosted(const Text* files, AnswerFrom from) {
    const ProgramEnd end = run_protected(hosted_program.run, hosted_program.file_count, files, &capture_host);
    settle_capture();
    // The checker's line stands: "Viga faili " + the name + " avamisel".
    if (from == AnswerFrom::system && answer_open_fault() != 0) finish_front_end(Outcome::fault, answer_open_fault());
    finish_front_end(outcome_of(end), end.code);
}

void run_checker(const Text& input, const Text& model, const Text& output, AnswerFrom from) {
    const bool with_model = hosted_program.file_count == 3;
    checker_files[0] = input;
    checker_files[1] = with_model ? model : output;
    checker_files[2] = output;
    run_hosted(checker_files, from);
}

void run_validator() {
    checker_files[0] = text_from("");
    run_hosted(checker_files);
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

