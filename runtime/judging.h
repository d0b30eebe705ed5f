// What every checker says and how it ends: the usage line, the contestant's
// file and its faults, warnings, rejections and "Korras".
//
// Every message line first takes the pending I/O status, since a write does
// nothing while one is pending: a fault left by a read whose status is not
// wanted would silence the line. A rejection then stops the program with
// exit code 1; a warning takes the status again after itself, so that a
// warning that standard output did not take is not found by the next read as
// a fault of the contestant's file.
#pragma once
#include <cstdint>

#include "decimal.h"
#include "io_status.h"
#include "joined_text.h"
#include "output.h"
#include "text.h"
#include "text_input.h"

// The answer of a task that has no solution, for the model answer and the
// contestant alike.
inline constexpr char impossible_answer[] = "EI SAA";

// The verdict of an accepted answer, and the start of the rejection of an
// answer that names the wrong outcome.
inline constexpr char accepted_text[] = "Korras";
inline constexpr char wrong_answer_text[] = "Vale vastus ";

// The usage line's start ("usage: "), before the program's path and the
// files it takes, each named by its role: the input file, the model
// answer, the contestant's output (in the console's code page, 0x84
// a-umlaut); and the message of a file that cannot be opened or read:
// file_fault_start, the file's name, then at_opening or at_reading.
inline constexpr char usage_start[] = "Kasutamine: ";
inline constexpr char input_role[] = "sisendfail";
inline constexpr char model_role[] = "n\x84" "idisfail";
inline constexpr char output_role[] = "v\x84" "ljundfail";
inline constexpr char file_fault_start[] = "Viga faili ";
inline constexpr char at_opening[] = " avamisel";
inline constexpr char at_reading[] = " lugemisel";

// Between a wrong value and the right one: ", should be ".
inline constexpr char should_be[] = ", peaks olema ";

// The warning of more than blanks after the answer, in the console's code
// page (0x81 u-umlaut, 0xE4 o-tilde).
inline constexpr char extra_at_end[] = "Liigsed s\x81" "mbolid faili l\xE4" "pus";

// The pieces of a message line: texts, numbers in plain decimal, single bytes.
inline void write_piece(const char* text) { write_text(text); }
inline void write_piece(const Text& text) { write_text(text); }
inline void write_piece(int32_t number) { write_int(number); }
inline void write_piece(char byte) { write_char(static_cast<uint8_t>(byte)); }
// A count that may pass 32 bits, as a line number of a long file.
inline void write_piece(int64_t number) {
    uint8_t digits[max_decimal_length];
    const int length = put_decimal(number, digits + max_decimal_length);
    for (int k = max_decimal_length - length; k < max_decimal_length; ++k) write_char(digits[k]);
}

// Takes the pending status, so that the line that follows is written; then
// writes the jury's prefix, when one is set.
void start_message();

// For a validator that judges the jury's own answer by the checker's
// judging: from here on every message line starts with `prefix`, and a
// warning ends the program as a rejection does, since any finding in that
// answer is the jury's fault. nullptr ends it, and so do the rejection and
// reset_judging.
void judge_as_jury(const char* prefix);

// The status with which the contestant's file did not open (open_answer),
// or 0: for a host that hands the program that file itself, to which the
// failure is its own fault, not the contestant's.
IoStatus answer_open_fault();

// Puts the judging's state back as a fresh process has it; a host's run
// (run_protected) calls it before each program.
void reset_judging();

// Ends a rejection's line and stops with exit code 1.
[[noreturn]] void end_rejection();

// Ends a warning's line and takes the status it may have left.
void end_warning();

// Writes the pieces as one line and stops with exit code 1. Out of line and
// cold, since it runs at most once, from inside the checkers' loops; the
// pieces come by value, so that no value of such a loop must be kept in
// memory for it.
template <typename... Pieces>
[[noreturn, gnu::noinline, gnu::cold]] void reject(Pieces... pieces) {
    start_message();
    (write_piece(pieces), ...);
    end_rejection();
}

// Writes the pieces as one line; the check goes on.
template <typename... Pieces>
[[gnu::noinline, gnu::cold]] void warn(Pieces... pieces) {
    start_message();
    (write_piece(pieces), ...);
    end_warning();
}

// The warning of more than blanks after the last item of a line, with the
// line's number. The check goes on.
void warn_extra_on_line(int32_t line_number);

// Writes "Korras" and ends with exit code 0.
[[noreturn]] void accept_answer();

// Unless the program has `count` arguments: "Kasutamine: ", the program's
// own path, `roles` (the files it takes), and exit code 1.
void require_arg_count(int count, const char* roles);

// Opens the contestant's file, named by argument `argument`. When it cannot
// be opened: "Viga faili " + its name + " avamisel", and exit code 1.
void open_answer(TextInput& file, int argument);

// "Viga faili " + the name in argument `argument` + " lugemisel", and exit
// code 1.
[[noreturn]] void reject_read_fault(int argument);

// Takes the status of the contestant's file's reads; a fault rejects the
// answer as one that could not be read.
inline void require_read_ok(int argument) {
    if (take_io_status() != 0) reject_read_fault(argument);
}

// After the whole answer: warns with extra_at_end when anything but blanks
// and line ends follows, then closes the file. The status
// of that last look is not a fault of the answer, which is judged by now.
void check_answer_end(TextInput& file);

// Reads the first line of the model answer, named by argument `argument`, in
// strict mode: true unless it is exactly "EI SAA".
bool read_solvable(int argument);

// Rejects the contestant's line unless it is exactly "EI SAA": "Vale vastus "
// + the line + ", peaks olema " + "EI SAA".
void require_impossible_answer(const Text& line);
