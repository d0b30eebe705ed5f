// CMS, as a task's checker:
//   checker input correct_output contestant_output [batch|outputonly]
// (a task of type BatchAndOutput adds the fourth argument, which changes
// nothing here). Standard output holds the outcome, 1.0 or 0.0, and the
// exit code is 0. The first line of standard error is the message that CMS
// shows, the verdict line; CMS reads every later line as a command, so each
// warning follows as "ADMIN_MESSAGE: " and the warning, for the admins. Every
// character that CMS refuses in a message is replaced. A fault ends with a
// non-zero code and its report on standard error, so that the evaluation
// fails where the admins see it.
#include "front_end.h"
#include "judging.h"
#include "platform.h"

namespace {

bool is_test_kind(const Text& word) {
    return same_text(word, text_from("batch")) || same_text(word, text_from("outputonly"));
}

} // namespace

void start_front_end() {
    const int count = system_arg_count();
    if (count < 3 || count > 4 || (count == 4 && !is_test_kind(system_arg(4))))
        refuse_arguments(joined(" ", input_role, " ", model_role, " ", output_role, " [batch|outputonly]"));
    run_checker(system_arg(1), system_arg(2), system_arg(3));
}

void finish_front_end(Outcome outcome, uint16_t kit_code) {
    Sink sink;
    sink_start(&sink, platform_standard_error());
    if (outcome == Outcome::fault) put_all_lines(&sink, Charset::cms);
    // The verdict line, then each line before it as a message for the admins.
    else put_verdict_first(&sink, Charset::cms, LineEnds::after_each, "ADMIN_MESSAGE: ");
    uint16_t status = sink_finish(&sink);
    if (outcome == Outcome::fault) platform_exit(fault_exit_code(kit_code, 0, 0));
    if (status == 0) {
        sink_start(&sink, platform_standard_output());
        sink_text(&sink, outcome == Outcome::passed ? "1.0\n" : "0.0\n", Charset::utf8);
        status = sink_finish(&sink);
    }
    // An outcome that did not reach CMS must fail the evaluation.
    platform_exit(status == 0 ? 0 : fault_exit_code(status, 0, 0));
}
