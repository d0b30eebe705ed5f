// The reads of a jury's file (the task's input), in one of two modes.
//
// Checking (the checkers): each read is the strict-mode statement that it
// names, a fault ends the program through the runtime-error report, and the
// layout is the reader's: blanks and line ends before a number are passed
// over, the rest of a line is skipped.
//
// Validating (the validators): the same calls hold the file to the task's
// exact layout, as the contestants' programs may read it: numbers in plain
// form inside their declared range, one space between two numbers of a
// line, a line end after the last, nothing after the last line's end. The
// first departure is a refusal that names its line. It waits, as an I/O
// status does: every later jury read does nothing and gives 0 or the empty
// text, so the checker's reading runs on to its end, and the validator
// then checks what it read and says the first fault in the file's order. A
// file that cannot be opened or read still ends through the runtime-error
// report, in both modes.
#pragma once
#include <cstdint>

#include "buffered_reads.h"
#include "judging.h"
#include "termination.h"
#include "text.h"
#include "text_input.h"

// What one read takes: its name in the refusals (in the console's code
// page) and the range that the task allows.
struct Quantity {
    const char* name;
    int32_t low;
    int32_t high;
};

// The line ends that a validated file may have.
enum class LineEndRule : uint8_t {
    lf,         // LF only
    crlf,       // CR LF only
    lf_or_crlf, // the file's first line end decides; a mix is refused
};

// Puts the jury reads into validating mode with that rule, or back into
// checking mode. Kept across start_program, so that a validator's form sets
// it once before the run.
void validate_jury_files(LineEndRule rule);
void check_jury_files();

// What stands between two reads that the checker's reading does not part:
// two numbers of a line, or the last number of a line and the next line's.
enum class Separator : uint8_t { space, line_end };

namespace jury_reads_detail {
extern bool validating;
int32_t validated_int(TextInput& file, const Quantity& quantity);
void validated_separator(TextInput& file, Separator separator);
Text validated_name(TextInput& file, const Quantity& quantity);
} // namespace jury_reads_detail

inline bool validating_jury_files() { return jury_reads_detail::validating; }

// Opens the jury's file named by argument `argument`; starts its line count.
void open_jury_file(TextInput& file, int argument);

// Closes it. Validating: the end of the file must come here.
void close_jury_file(TextInput& file);

// The reads themselves, in two kinds with the same procedures, so that a
// checker writes its reading once, as a template over the kind, and runs
// the kind of the mode chosen (validating_jury_files()): the checking kind
// costs no more than the plain reads it stands for.
//
//   number(file, quantity): one integer token. Validating: it starts right
//     here, is written as 0 or as an optional "-" and digits without a
//     leading zero, and lies in the quantity's range.
//   separator(file, separator): checking: nothing, as the next number's
//     blanks and line ends are passed over, but a line end closes a
//     statement of strict mode (require_io_ok). Validating: exactly this
//     separator.
//   skip_line(file): where the checker skips the rest of a line with its
//     end. Validating: the line end stands right here.
//   name(file, quantity): a whole line as a name, with its line end.
//     Checking: the first 255 bytes of the line, whatever they are, and the
//     rest skipped. Validating: 1 to 255 bytes, no control byte, no blank at
//     either end.
//
// In checking mode a fault of a read ends the program at the end of its
// statement (a line end, a skipped line, the close): later reads of the
// statement do nothing while it is pending, so the report names the first.
struct CheckingReads {
    static int32_t number(TextInput& file, const Quantity&) { return read_int(file); }
    static void separator(TextInput&, Separator separator) {
        if (separator == Separator::line_end) require_io_ok();
    }
    static void skip_line(TextInput& file) {
        ::skip_line(file);
        require_io_ok();
    }
    static Text name(TextInput& file, const Quantity&) {
        const Text name = read_text(file, max_text_length);
        ::skip_line(file);
        require_io_ok();
        return name;
    }
};

struct ValidatingReads {
    static int32_t number(TextInput& file, const Quantity& quantity) {
        return jury_reads_detail::validated_int(file, quantity);
    }
    static void separator(TextInput& file, Separator separator) {
        jury_reads_detail::validated_separator(file, separator);
    }
    static void skip_line(TextInput& file) { jury_reads_detail::validated_separator(file, Separator::line_end); }
    static Text name(TextInput& file, const Quantity& quantity) {
        return jury_reads_detail::validated_name(file, quantity);
    }
};

// Validating: the line that the next read stands on, from 1.
int64_t jury_line();

// Validating: each quantity read from the file, in the order first read,
// and whether a value read reached the low or the high end of its range:
// the overview of the test that a jury's system shows.
struct QuantityReach {
    const Quantity* quantity;
    bool least_reached;
    bool most_reached;
};
int reached_quantity_count();
const QuantityReach& reached_quantity(int index);

// Validating: the line of the refusal that waits, or INT64_MAX when none
// does. A validator's own check of what was read refuses only a fault on a
// line before it, so that the first fault in the file is the one named.
int64_t waiting_refusal_line();

// Writes the waiting refusal, if there is one, and stops with exit code 1.
void require_jury_ok();

// Takes the pending status, as every message does, and writes "Viga
// sisendfaili " + the line + ". real: ".
void start_jury_refusal(int64_t line);

// "Viga sisendfaili " + the line + ". real: " + the pieces; exit code 1: a
// validator's own refusal of what it read.
template <typename... Pieces>
[[noreturn, gnu::noinline, gnu::cold]] void refuse_jury_line(int64_t line, Pieces... pieces) {
    start_jury_refusal(line);
    (write_piece(pieces), ...);
    end_rejection();
}
