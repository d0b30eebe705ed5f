// CMS, as a task's checker:
//   checker input correct_output contestant_output
// Standard output holds the outcome, 1.0 or 0.0, and the exit code is 0.
// Standard error holds the verdict line first and the warnings after it,
// with every character that CMS refuses in a message replaced. A fault ends
// with a non-zero code and its report on standard error, so that the
// evaluation fails where the admins see it.
#include "front_end.h"
#include "platform.h"

void start_front_end() {
    if (system_arg_count() != 3) refuse_arguments(" sisendfail n\x84" "idisfail v\x84" "ljundfail");
    run_checker(system_arg(1), system_arg(2), system_arg(3));
}

void finish_front_end(Outcome outcome, uint16_t kit_code) {
    static Sink sink;
    sink_start(&sink, platform_standard_error());
    if (outcome == Outcome::fault) put_all_lines(&sink, Charset::cms);
    else put_verdict_first(&sink, Charset::cms);
    uint16_t status = sink_finish(&sink);
    if (outcome == Outcome::fault) platform_exit(fault_exit_code(kit_code, 0, 0));
    if (status == 0) {
        sink_start(&sink, platform_standard_output());
        sink_text(&sink, outcome == Outcome::accepted ? "1.0\n" : "0.0\n", Charset::utf8);
        status = sink_finish(&sink);
    }
    // An outcome that did not reach CMS must fail the evaluation.
    platform_exit(status == 0 ? 0 : fault_exit_code(status, 0, 0));
}
