// The jury's file as its checker reads it in strict mode, by the runtime's
// own reads, with the line of every read kept: a validator sees each token
// before a checker would store it, and names the line of the first fault.
// A file that cannot be opened or read ends through the runtime-error report,
// as it does in the checker; anything the checker would read wrongly, or
// only by luck, is refused with "Viga sisendfaili L. real: ..." and exit 1.
#pragma once
#include <cstdint>
#include "judging.h"
#include "messages.h"
#include "text.h"

namespace jury_file {

// Opens the file; "" is standard input.
void open(const Text& name);
void close();

// The line the next read starts on, and the line of the last token read.
int32_t line();
int32_t token_line();

// Reads one integer token as read_int does, and refuses when read_int would
// not give the number that stands in the file: the file ends first (the
// checker faults, or takes 0 after blanks), the token is no integer, or it
// is longer than 255 bytes (the checker would split it in two numbers).
int32_t read_number(const char* quantity);

// The same, and refuses a value outside low..high.
int32_t read_number_in(const char* quantity, int32_t low, int32_t high);

// Reads the whole current line as read_text(255) and skip_line do, and
// refuses a line that the checker would cut (over 255 bytes) and a line that
// is not there at all (the file has ended).
Text read_whole_line(const char* quantity);

// Discards the rest of the line and its end, as skip_line does.
void skip_rest_of_line();

// "Viga sisendfaili " + the line + ". real: " + the pieces; exit code 1.
template <typename... Pieces>
[[noreturn]] void refuse_at(int32_t line_number, Pieces... pieces) {
    reject(input_fault_start, line_number, at_line, pieces...);
}

} // namespace jury_file
