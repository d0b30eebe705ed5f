// What every grading system's front end shares: it maps the system's
// arguments onto the hosted program's files, runs the program with its
// output captured, and hands the outcome to the system's own file, which
// writes the messages where that system looks and ends with that system's
// exit code. The hosted program is a checker (two or three files: input,
// model answer, contestant's output) or a validator (the input alone).
#pragma once
#include <cstdint>
#include "captured_output.h"
#include "message_sink.h"
#include "text.h"

// The program that the front end runs, through its one entry.
struct HostedProgram {
    // The files it takes as its arguments 1 to file_count: 1 (a
    // validator's input), 2 (a checker's input and contestant's output) or
    // 3 (input, model answer, contestant's output).
    int file_count;
    // The program's entry (pathcheck::run, pathvalid::run, ...).
    void (*run)();
};

// One file for each program defines it (hosted_pathcheck.cpp, ...).
extern const HostedProgram hosted_program;

// A validator takes the jury's input file alone, as the systems run input
// validators.
constexpr int validator_file_count = 1;

inline bool hosting_validator() { return hosted_program.file_count == validator_file_count; }

enum class Outcome : uint8_t {
    passed, // the program ended with 0: the answer is accepted, the file valid
    failed, // it ended with 1 after its refusal: rejected, invalid
    fault,  // anything else: a runtime error, wrong arguments, a failed write
};

// The system's exit code for the outcome, one code for each.
inline uint8_t outcome_exit_code(Outcome outcome, uint8_t passed, uint8_t failed, uint8_t fault) {
    return outcome == Outcome::passed ? passed : outcome == Outcome::failed ? failed : fault;
}

// The system's file: reads the system's arguments and calls run_checker or
// refuse_arguments.
[[noreturn]] void start_front_end();
// The system's file: writes the messages and ends the process. kit_code is
// the program's exit code (1 for arguments that the front end refused).
[[noreturn]] void finish_front_end(Outcome outcome, uint16_t kit_code);

// The system's arguments, 1 to system_arg_count(), as the platform gave them.
int system_arg_count();
Text system_arg(int index);

// Who hands a checker the contestant's file: the contestant, whose file
// that does not open is a rejection, as in the kit's own programs; or the
// system (on standard input), whose failure to give it is the system's.
enum class AnswerFrom : uint8_t { contestant, system };

// Runs the hosted program on its files, hosted_program.file_count of them,
// kept by address. Ends through finish_front_end, after the program's run.
[[noreturn]] void run_hosted(const Text* files, AnswerFrom from = AnswerFrom::contestant);

// A checker's files as its arguments take them: `model` is left out for a
// checker of two files.
[[noreturn]] void run_checker(const Text& input, const Text& model, const Text& output,
                              AnswerFrom from = AnswerFrom::contestant);

// A validator's one file: standard input, by the empty name.
[[noreturn]] void run_validator();

// "Kasutamine: " (usage), the program's path and `roles`, as the program's
// own usage line; ends through finish_front_end as a fault with code 1.
[[noreturn]] void refuse_arguments(const char* roles);

// Lines of a message: LF after each line, LF only between lines, or one
// line: each break taken as the control byte LF is, which testlib's XML
// text writes as its printable byte.
enum class LineEnds : uint8_t { after_each, between, one_line };

// Every line of the program's output, in order.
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
// checker's lines after it, on standard error, in the system's charset: for
// a message file that could not be written.
void report_unwritten(const Text& name, Charset charset);
