// The ICPC problem package format (DOMjudge, Kattis problemtools).
// A checker, as the output validator:
//   run input_file answer_file feedback_dir/ [extra arguments] < contestant's output
// Exit 42 accepted, 43 rejected, any other code a fault of the judging.
// Every line the checker writes goes to feedback_dir/judgemessage.txt as
// UTF-8 with LF; nothing goes to standard output. The extra argument
// "teammessage" asks for the verdict line in feedback_dir/teammessage.txt
// as well; other extra arguments are the system's and are passed over.
// Every text here is read by people: each control byte becomes U+FFFD, but
// TAB, which the jury's and the team's viewers line up.
// A validator, as the input validator:
//   NAME [flags] < input_file
// Exit 42 for a valid file, 43 for an invalid one; the validator's lines,
// as UTF-8 with LF, go to standard error, nothing to standard output. A
// fault (standard input that cannot be read) ends with the error's number,
// or 255 where that would be 0, 42, 43 or above 255. The flags are the
// system's and are passed over. The format's files have LF line ends.
#include "front_end.h"
#include "judging.h"
#include "io_status.h"
#include "jury_reads.h"
#include "platform.h"

namespace {

constexpr int accepted_code = 42; // also: valid
constexpr int rejected_code = 43; // also: invalid

bool arguments_taken;

// feedback_dir + file; false when the name would be too long.
bool feedback_file_name(const char* file, Text* name) {
    Text folder = system_arg(3);
    *name = folder;
    uint8_t last = folder.length > 0 ? folder.bytes[folder.length - 1] : 0;
    bool separated = last == '/' || last == platform_directory_separator();
    int length = folder.length + (separated ? 0 : 1);
    for (int i = 0; file[i] != 0; ++i) ++length;
    if (folder.length == 0 || length > max_text_length) return false;
    if (!separated) name->bytes[name->length++] = platform_directory_separator();
    for (int i = 0; file[i] != 0; ++i) name->bytes[name->length++] = static_cast<uint8_t>(file[i]);
    return true;
}

bool team_message_asked() {
    for (int i = 4; i <= system_arg_count(); ++i)
        if (same_text(system_arg(i), text_from("teammessage"))) return true;
    return false;
}

// Writes the whole output, or its verdict line only, into a file of the
// feedback folder; 0, or the code of the fault. *name is the file's name.
// The file is made here, with the verdict, and not before: a run that
// ends before it (a fault of the checker's) has its report written here
// too. A file of the same name, left by a run before in a folder used
// again, is written over and cut, not emptied first: the file holds the
// same bytes in the end, and the file system is spared freeing its blocks
// to take new ones.
uint16_t write_feedback(const char* file, bool verdict_only, Text* name) {
    if (!feedback_file_name(file, name)) return 3;
    PlatformHandle handle = no_handle;
    uint16_t status = platform_open_overwrite(*name, &handle);
    if (status != 0) return status;
    static Sink sink;
    sink_start(&sink, handle);
    if (verdict_only) {
        int position = last_line_start();
        Line line;
        if (next_line(&position, &line)) sink_line(&sink, line, Charset::text);
    } else {
        put_all_lines(&sink, Charset::text);
    }
    status = sink_finish(&sink);
    // Also after a failed write, so that the file holds what was written,
    // as a file emptied at its opening does.
    const uint16_t cut = platform_cut_file(handle);
    platform_close(handle);
    return status != 0 ? status : cut;
}

} // namespace

void start_front_end() {
    if (hosting_validator()) {
        validate_jury_files(LineEndRule::lf);
        run_validator();
    }
    if (system_arg_count() < 3)
        refuse_arguments(joined(" ", input_role, " ", model_role, " tagasisidekaust/ < ", output_role));
    arguments_taken = true;
    // The checker reads the contestant's output by this name, which the
    // platform serves from descriptor 0 where that reads as the open would
    // (a file, a pipe, a terminal). When it does not open (standard input
    // closed, a directory, a socket), the system is at fault, not the
    // contestant: the run must not end as a rejection.
    run_checker(system_arg(1), system_arg(2), text_from("/dev/stdin"), AnswerFrom::system);
}

void finish_front_end(Outcome outcome, uint16_t kit_code) {
    const uint8_t exit_code =
        outcome_exit_code(outcome, accepted_code, rejected_code, fault_exit_code(kit_code, accepted_code, rejected_code));
    if (hosting_validator()) {
        if (outcome == Outcome::passed) platform_exit(exit_code);
        static Sink sink;
        sink_start(&sink, platform_standard_error());
        put_all_lines(&sink, Charset::text);
        platform_exit(sink_finish(&sink) == 0 ? exit_code
                                              : fault_exit_code(status_write_failed, accepted_code, rejected_code));
    }
    if (!arguments_taken) {
        // No feedback folder to write to: the judging's own log gets the line.
        static Sink sink;
        sink_start(&sink, platform_standard_error());
        put_all_lines(&sink, Charset::text);
        sink_finish(&sink);
        platform_exit(exit_code);
    }
    Text name;
    uint16_t status = write_feedback("judgemessage.txt", false, &name);
    if (status == 0 && outcome != Outcome::fault && team_message_asked())
        status = write_feedback("teammessage.txt", true, &name);
    if (status != 0) {
        // A verdict that the jury cannot read is no verdict.
        report_unwritten(name, Charset::text);
        platform_exit(fault_exit_code(status, accepted_code, rejected_code));
    }
    platform_exit(exit_code);
}
