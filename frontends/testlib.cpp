// Systems that call checkers with testlib's conventions (Polygon and
// Codeforces, Yandex.Contest):
//   check input output answer [report_file [-appes]]
// Exit 0 accepted, 1 rejected, 3 a fault of the checker or the jury's files.
// The message, "ok ", "wrong answer " or "FAIL " and the checker's lines
// (the verdict first), goes to standard error, or into the report file when
// one is named; with -appes the report file holds it as XML.
#include "front_end.h"
#include "platform.h"

namespace {

constexpr uint8_t accepted_code = 0;
constexpr uint8_t rejected_code = 1;
constexpr uint8_t fault_code = 3;

bool arguments_taken;

bool is_appes(const Text& word) { return same_text(word, text_from("-appes")); }

void put_message(Sink* sink, Outcome outcome, Charset charset) {
    if (outcome == Outcome::fault) {
        put_lines_after(sink, "FAIL ", charset);
        return;
    }
    sink_text(sink, outcome == Outcome::accepted ? "ok " : "wrong answer ", charset);
    put_verdict_first(sink, charset);
}

// <?xml ...?><result outcome="...">the lines, the verdict first</result>
void put_xml(Sink* sink, Outcome outcome) {
    sink_text(sink, "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"", Charset::utf8);
    sink_text(sink, outcome == Outcome::accepted ? "accepted" : outcome == Outcome::rejected ? "wrong-answer" : "fail",
              Charset::utf8);
    sink_text(sink, "\">", Charset::utf8);
    if (outcome == Outcome::fault) put_all_lines(sink, Charset::xml, LineEnds::between);
    else put_verdict_first(sink, Charset::xml, LineEnds::between);
    sink_text(sink, "</result>", Charset::utf8);
}

} // namespace

void start_front_end() {
    int count = system_arg_count();
    if (count < 3 || count > 5 || (count == 5 && !is_appes(system_arg(5))))
        refuse_arguments(" sisendfail v\x84" "ljundfail n\x84" "idisfail [raportifail [-appes]]");
    arguments_taken = true;
    run_checker(system_arg(1), system_arg(3), system_arg(2));
}

void finish_front_end(Outcome outcome, uint16_t) {
    const uint8_t exit_code = outcome_exit_code(outcome, accepted_code, rejected_code, fault_code);
    static Sink sink;
    if (!arguments_taken || system_arg_count() < 4) {
        sink_start(&sink, platform_standard_error());
        put_message(&sink, outcome, Charset::utf8);
        platform_exit(sink_finish(&sink) == 0 ? exit_code : fault_code);
    }
    Text name = system_arg(4);
    PlatformHandle handle = no_handle;
    uint16_t status = platform_create_write(name, &handle);
    if (status == 0) {
        sink_start(&sink, handle);
        if (system_arg_count() == 5) put_xml(&sink, outcome);
        else put_message(&sink, outcome, Charset::utf8);
        status = sink_finish(&sink);
        platform_close(handle);
    }
    if (status != 0) {
        report_unwritten(name);
        platform_exit(fault_code);
    }
    platform_exit(exit_code);
}
