// Systems that call checkers and validators with testlib's conventions
// (Polygon and Codeforces, Yandex.Contest). A checker:
//   check input output answer [report_file [-appes]]
// with "--testset NAME" and "--group NAME" anywhere among them, taken out
// before the files are counted; an option without a value, or with an
// empty one, is refused. The fifth file argument is -appes or -APPES.
// Exit 0 accepted, 1 rejected, 3 a fault of the checker or the jury's files
// (2, a presentation error, is never given: the kit's checkers tell no
// such verdict).
// Without a report file, standard error gets "ok ", "wrong answer " or
// "FAIL " and the checker's lines (the verdict first). With one, standard
// error gets "Teade kirjutati faili " and the file's name (the message was
// written to that file) and a line end; the file holds the lines alone,
// joined by LF with none after the last; with -appes it holds
//   <?xml version="1.0" encoding="utf-8"?><result outcome = "OUTCOME">TEXT</result>
// and LF, OUTCOME accepted, wrong-answer or fail, TEXT the lines escaped
// for XML on one line.
// Every control byte of the messages (0 to 31, TAB too, and 127) is written
// as '?', and in the XML each line break as well: testlib's readers show
// the text on one line.
// An input validator:
//   NAME [--testset NAME] [--group NAME] [--testOverviewLogFileName FILE] < input_file
// Exit 0 for a valid file, with nothing written but the overview file
// asked for (validators/test_overview.h, the writer that the kit's own
// validators share; a file that cannot be written is exit 3, "Viga faili
// FILE kirjutamisel" and the validator's lines); otherwise exit 3 and on
// standard error "FAIL " and the validator's lines, as UTF-8 with LF, also
// for a fault (standard input that cannot be read). Arguments are passed
// over. Line ends are the system's own, as testlib's strict reading takes
// them: LF, and CR LF on Windows.
#include "front_end.h"
#include "judging.h"
#include "jury_reads.h"
#include "platform.h"
#include "test_overview.h"

namespace {

constexpr uint8_t accepted_code = 0;
constexpr uint8_t rejected_code = 1;
constexpr uint8_t fault_code = 3;
// A validator's file is invalid, and a fault, alike.
constexpr uint8_t invalid_code = 3;

constexpr char fail_start[] = "FAIL ";

// The system's arguments that are not options: the three files, the report
// file and -appes.
constexpr int most_files = 5;
int file_args[most_files + 1];
int file_count;
bool arguments_taken;

Text file_arg(int index) { return system_arg(file_args[index]); }

// A validator's argument that names the overview file, or 0 when none does.
int overview_argument() {
    for (int i = 1; i < system_arg_count(); ++i)
        if (same_text(system_arg(i), text_from(overview_option))) return i + 1;
    return 0;
}

bool is_option_with_value(const Text& word) {
    return same_text(word, text_from("--testset")) || same_text(word, text_from("--group"));
}

// Sorts the arguments into options and files; false for a form that
// testlib never passes.
bool take_arguments() {
    const int count = system_arg_count();
    for (int i = 1; i <= count; ++i) {
        if (is_option_with_value(system_arg(i))) {
            // The value must be there, and name something.
            if (i == count || system_arg(i + 1).length == 0) return false;
            ++i;
            continue;
        }
        if (file_count == most_files) return false;
        file_args[++file_count] = i;
    }
    return file_count >= 3 && (file_count < 5 || same_text(file_arg(5), text_from("-appes")) ||
                               same_text(file_arg(5), text_from("-APPES")));
}

void put_message(Sink* sink, Outcome outcome, Charset charset) {
    if (outcome == Outcome::fault) {
        put_lines_after(sink, fail_start, charset);
        return;
    }
    sink_text(sink, outcome == Outcome::passed ? "ok " : "wrong answer ", charset);
    put_verdict_first(sink, charset);
}

void put_lines(Sink* sink, Outcome outcome, Charset charset, LineEnds ends) {
    if (outcome == Outcome::fault) put_all_lines(sink, charset, ends);
    else put_verdict_first(sink, charset, ends);
}

// <?xml ...?><result outcome = "...">the lines, the verdict first</result>
// and LF. The encoding named is that of the bytes written: UTF-8.
void put_xml(Sink* sink, Outcome outcome) {
    sink_text(sink, "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"", Charset::utf8);
    sink_text(sink, outcome == Outcome::passed ? "accepted" : outcome == Outcome::failed ? "wrong-answer" : "fail",
              Charset::utf8);
    sink_text(sink, "\">", Charset::utf8);
    put_lines(sink, outcome, Charset::xml, LineEnds::one_line);
    sink_text(sink, "</result>", Charset::utf8);
    sink_end_line(sink);
}

} // namespace

void start_front_end() {
    if (hosting_validator()) {
#ifdef _WIN32
        validate_jury_files(LineEndRule::crlf);
#else
        validate_jury_files(LineEndRule::lf);
#endif
        run_validator();
    }
    if (!take_arguments())
        refuse_arguments(joined(" ", input_role, " ", output_role, " ", model_role, " [raportifail [-appes]]"));
    arguments_taken = true;
    run_checker(file_arg(1), file_arg(3), file_arg(2));
}

void finish_front_end(Outcome outcome, uint16_t) {
    Sink sink;
    if (hosting_validator()) {
        if (outcome == Outcome::passed) {
            const int overview = overview_argument();
            if (overview == 0 || write_test_overview(system_arg(overview)) == 0) platform_exit(accepted_code);
            // A test whose overview the system cannot read is no verdict.
            report_unwritten(system_arg(overview), Charset::testlib);
            platform_exit(fault_code);
        }
        sink_start(&sink, platform_standard_error());
        put_lines_after(&sink, fail_start, Charset::testlib);
        sink_finish(&sink);
        platform_exit(invalid_code);
    }
    const uint8_t exit_code = outcome_exit_code(outcome, accepted_code, rejected_code, fault_code);
    if (!arguments_taken || file_count < 4) {
        sink_start(&sink, platform_standard_error());
        put_message(&sink, outcome, Charset::testlib);
        platform_exit(sink_finish(&sink) == 0 ? exit_code : fault_code);
    }
    Text name = file_arg(4);
    PlatformHandle handle = no_handle;
    uint16_t status = platform_create_write(name, &handle);
    if (status == 0) {
        sink_start(&sink, handle);
        if (file_count == 5) put_xml(&sink, outcome);
        else put_lines(&sink, outcome, Charset::testlib, LineEnds::between);
        status = sink_finish(&sink);
        platform_close(handle);
    }
    if (status != 0) {
        report_unwritten(name, Charset::testlib);
        platform_exit(fault_code);
    }
    // Where the message went, for whoever reads the judging's log. The
    // verdict is in the file and the exit code already, so a standard
    // error that takes nothing changes neither.
    sink_start(&sink, platform_standard_error());
    sink_text(&sink, "Teade kirjutati faili ", Charset::testlib);
    sink_bytes(&sink, name.bytes, name.length, Charset::testlib);
    sink_end_line(&sink);
    sink_finish(&sink);
    platform_exit(exit_code);
}
