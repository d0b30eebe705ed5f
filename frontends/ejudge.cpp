// ejudge, and Yandex.Contest with ejudge's exit codes:
//   check input output [correct] < /dev/null
// Exit 0 accepted, 5 rejected, 6 a fault of the checker or the jury's files.
// Every line the checker writes goes to standard output, as UTF-8 with LF.
#include "front_end.h"
#include "platform.h"

namespace {

constexpr uint8_t accepted_code = 0;
constexpr uint8_t rejected_code = 5;
constexpr uint8_t fault_code = 6;

} // namespace

void start_front_end() {
    int count = system_arg_count();
    // The correct answer comes only when the problem asks for it; a checker
    // that reads a model answer needs it.
    if (kit_checker.file_count == 3 && count != 3)
        refuse_arguments(" sisendfail v\x84" "ljundfail n\x84" "idisfail");
    if (count < 2 || count > 3) refuse_arguments(" sisendfail v\x84" "ljundfail [n\x84" "idisfail]");
    run_checker(system_arg(1), system_arg(3), system_arg(2));
}

void finish_front_end(Outcome outcome, uint16_t) {
    const uint8_t exit_code = outcome_exit_code(outcome, accepted_code, rejected_code, fault_code);
    static Sink sink;
    sink_start(&sink, platform_standard_output());
    put_all_lines(&sink, Charset::utf8);
    platform_exit(sink_finish(&sink) == 0 ? exit_code : fault_code);
}
