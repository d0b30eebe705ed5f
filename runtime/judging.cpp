/*
 * Words a checker's messages and ends its run. Each message line goes through start_message, its
 * pieces and then an ending: end_rejection stops with exit code 1, while end_warning lets the
 * check go on unless a jury prefix is set. The prefix and the answer's open status are globals, so
 * reset_judging must clear them between programs run in one process.
 */
#include "judging.h"

#include "arguments.h"
#include "buffered_reads.h"
#include "termination.h"

// Letters outside ASCII are bytes of the console's code page: 0x81 u-umlaut,
// 0xE4 o-tilde.
namespace {

constexpr char extra_on_line_start[] = "Liigsed s\x81" "mbolid ";
constexpr char extra_on_line_end[] = ". rea l\xE4" "pus";

} // namespace

namespace {

const char* jury_prefix;
IoStatus unopened_answer;

} // namespace

IoStatus answer_open_fault() { return unopened_answer; }

void reset_judging() {
    jury_prefix = nullptr;
    unopened_answer = 0;
}

void judge_as_jury(const char* prefix) { jury_prefix = prefix; }

void start_message() {
    take_io_status();
    if (jury_prefix != nullptr) write_text(jury_prefix);
}

void end_rejection() {
    end_line();
    // Cleared before the stop, because stop_program does not come back and a hosting process may
    // go on to another program.
    jury_prefix = nullptr;
    stop_program(1);
}

void end_warning() {
    end_line();
    if (jury_prefix != nullptr) {
        jury_prefix = nullptr;
        stop_program(1);
    }
    take_io_status();
}

void warn_extra_on_line(int32_t line_number) { warn(extra_on_line_start, line_number, extra_on_line_end); }

void accept_answer() {
    start_message();
    write_text(accepted_text);
    end_line();
    stop_program(0);
}

void require_arg_count(int count, const char* roles) {
    if (arg_count() != count) reject(usage_start, arg(0), roles);
}

void open_answer(TextInput& file, int argument) {
    open_input(file, arg(argument));
    // Kept before rejecting, since taking the status clears it; answer_open_fault can still tell
    // it afterwards. A successful open stores 0.
    unopened_answer = take_io_status();
    if (unopened_answer != 0) reject(file_fault_start, arg(argument), at_opening);
}

void reject_read_fault(int argument) { reject(file_fault_start, arg(argument), at_reading); }

void check_answer_end(TextInput& file) {
    // The last read's status is not wanted, but left pending it would make
    // the look report nothing.
    take_io_status();
    const bool clean_end = seek_eof(file);
    take_io_status();
    if (!clean_end) warn(extra_at_end);
    close_input(file);
    take_io_status();
}

bool read_solvable(int argument) {
    TextInput model;
    open_input(model, arg(argument));
    require_io_ok();
    const Text line = read_text(model, max_text_length);
    skip_line(model);
    require_io_ok();
    close_input(model);
    require_io_ok();
    // Lengths must match too: a line of "EI SAA" plus one blank has seven bytes against six, so it
    // counts as solvable.
    return !same_text(line, text_from(impossible_answer));
}

void require_impossible_answer(const Text& line) {
    if (!same_text(line, text_from(impossible_answer))) reject(wrong_answer_text, line, should_be, impossible_answer);
}
