// The ICPC problem package format's input validator (DOMjudge, Kattis
// problemtools):
//   NAME [flags] < input_file
// Exit 42 for a valid file, 43 for an invalid one; the validator's lines,
// as UTF-8 with LF, go to standard error, nothing to standard output. A
// fault (standard input that cannot be read) ends with the error's number,
// or 255 where that would be 0, 42, 43 or above 255. The flags are the
// system's and are passed over. The format's files have LF line ends.
#include "front_end.h"
#include "io_status.h"
#include "jury_reads.h"
#include "platform.h"

namespace {

constexpr int valid_code = 42;
constexpr int invalid_code = 43;

} // namespace

void start_front_end() {
    // The validator reads its one file by the empty name: standard input.
    const Text input = text_from("");
    validate_jury_files(LineEndRule::lf);
    run_checker(input, input, input);
}

void finish_front_end(Outcome outcome, uint16_t kit_code) {
    const uint8_t exit_code =
        outcome_exit_code(outcome, valid_code, invalid_code, fault_exit_code(kit_code, valid_code, invalid_code));
    if (outcome == Outcome::accepted) platform_exit(exit_code);
    Sink sink;
    sink_start(&sink, platform_standard_error());
    put_all_lines(&sink, Charset::utf8);
    platform_exit(sink_finish(&sink) == 0 ? exit_code : fault_exit_code(status_write_failed, valid_code, invalid_code));
}
