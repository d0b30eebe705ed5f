// What every grading system's front end shares: it maps the system's
// arguments onto the checker's, runs the checker with its output captured,
// and hands the outcome to the system's own file, which writes the messages
// where that system looks and ends with that system's exit code.
#pragma once
#include <cstdint>
#include "captured_output.h"
#include "message_sink.h"
#include "text.h"

// The checker that the front end runs, through the checker's one entry.
struct KitChecker {
    // 2 (input, contestant's output) or 3 (input, model answer,
    // contestant's output).
    int file_count;
    // The checker's entry (pathcheck::run, ...): never returns.
    void (*run)();
};

// One file for each checker defines it (kit_pathcheck.cpp, ...).
extern const KitChecker kit_checker;

enum class Outcome : uint8_t {
    accepted, // the checker ended with 0
    rejected, // the checker ended with 1 after a rejection
    fault,    // anything else: a runtime error, wrong arguments, a failed write
};

// The system's exit code for the outcome, one code for each.
inline uint8_t outcome_exit_code(Outcome outcome, uint8_t accepted, uint8_t rejected, uint8_t fault) {
    return outcome == Outcome::accepted ? accepted : outcome == Outcome::rejected ? rejected : fault;
}

// The system's file: reads the system's arguments and calls run_checker or
// refuse_arguments.
[[noreturn]] void start_front_end();
// The system's file: writes the messages and ends the process. kit_code is
// the checker's exit code (1 for arguments that the front end refused).
[[noreturn]] void finish_front_end(Outcome outcome, uint16_t kit_code);

// The system's arguments, 1 to system_arg_count(), as the platform gave them.
int system_arg_count();
Text system_arg(int index);

// Who hands the checker the contestant's file: the contestant, whose file
// that does not open is a rejection, as in the kit's own programs; or the
// system (on standard input), whose failure to give it is the system's.
enum class AnswerFrom : uint8_t { contestant, system };

// Runs the checker on these files; `model` is left out for a checker of two
// files. Ends through finish_front_end, after the checker's run.
[[noreturn]] void run_checker(const Text& input, const Text& model, const Text& output,
                              AnswerFrom from = AnswerFrom::contestant);

// "Kasutamine: " (usage), the program's path and `roles`, as the checker's
// own usage line; ends through finish_front_end as a fault with code 1.
[[noreturn]] void refuse_arguments(const char* roles);

// Lines of a message: LF after each line, or only between lines (a text
// inside XML).
enum class LineEnds : uint8_t { after_each, between };

// Every line of the checker's output, in order.
void put_all_lines(Sink* sink, Charset charset, LineEnds ends = LineEnds::after_each);
// The last line (the verdict) first, then the lines before it (warnings),
// each behind `warning_prefix` where one is given.
void put_verdict_first(Sink* sink, Charset charset, LineEnds ends = LineEnds::after_each,
                       const char* warning_prefix = nullptr);
// The first line behind `prefix`, then the others, in order.
void put_lines_after(Sink* sink, const char* prefix, Charset charset);

// An exit code that reports a fault to a system whose verdicts are exit
// codes: the checker's own, unless it is 0, above 255 or one of the two
// verdict codes given; then 255.
uint8_t fault_exit_code(uint16_t kit_code, int verdict_a, int verdict_b);

// "Viga faili " + name + " kirjutamisel" (fault writing the file), with the
// checker's lines after it, on standard error: for a message file that
// could not be written.
void report_unwritten(const Text& name);
