// The input validator in testlib's conventions (Polygon, Codeforces):
//   NAME [--testset NAME] [--group NAME] < input_file
// Exit 0 for a valid file, with nothing written; otherwise exit 3 and on
// standard error "FAIL " and the validator's lines, as UTF-8 with LF, also
// for a fault (standard input that cannot be read). Arguments are passed
// over. Line ends are the system's own, as testlib's strict reading takes
// them: LF, and CR LF on Windows.
#include "front_end.h"
#include "jury_reads.h"
#include "platform.h"

namespace {

constexpr uint8_t valid_code = 0;
constexpr uint8_t invalid_code = 3;

} // namespace

void start_front_end() {
    // The validator reads its one file by the empty name: standard input.
    const Text input = text_from("");
#ifdef _WIN32
    validate_jury_files(LineEndRule::crlf);
#else
    validate_jury_files(LineEndRule::lf);
#endif
    run_checker(input, input, input);
}

void finish_front_end(Outcome outcome, uint16_t) {
    if (outcome == Outcome::accepted) platform_exit(valid_code);
    Sink sink;
    sink_start(&sink, platform_standard_error());
    put_lines_after(&sink, "FAIL ", Charset::utf8);
    sink_finish(&sink);
    platform_exit(invalid_code);
}
