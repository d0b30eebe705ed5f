// ejudge, and Yandex.Contest with ejudge's exit codes:
//   check input output [correct] [test_info] [tgz_dir work_dir] < /dev/null
// The problem's use_corr, use_info and use_tgz each add their arguments, in
// this order; nothing is read from the test-info file or the two folders.
// Exit 0 accepted, 5 rejected, 6 a fault of the checker or the jury's files.
// Every line the checker writes goes to standard output, as UTF-8 with LF;
// each control byte becomes U+FFFD, but TAB, which the report's reader
// lines up.
#include "front_end.h"
#include "judging.h"
#include "platform.h"

namespace {

constexpr uint8_t accepted_code = 0;
constexpr uint8_t rejected_code = 5;
constexpr uint8_t fault_code = 6;

// The correct answer, the test-info file and the pair of folders.
constexpr int most_further_arguments = 4;
// Their roles in the usage line (0x94 o-umlaut).
constexpr char further_roles[] = " [testiinfo] [tgz-kaust t\x94" "\x94kaust]";

} // namespace

void start_front_end() {
    const int count = system_arg_count();
    // A checker that reads a model answer needs the correct answer; pathcheck
    // takes the arguments of any of the three settings and passes them over.
    const int fewest = hosted_program.file_count == 3 ? 3 : 2;
    if (count < fewest || count > 2 + most_further_arguments) {
        if (hosted_program.file_count == 3)
            refuse_arguments(joined(" ", input_role, " ", output_role, " ", model_role, further_roles));
        refuse_arguments(joined(" ", input_role, " ", output_role, " [", model_role, "]", further_roles));
    }
    run_checker(system_arg(1), system_arg(3), system_arg(2));
}

void finish_front_end(Outcome outcome, uint16_t) {
    const uint8_t exit_code = outcome_exit_code(outcome, accepted_code, rejected_code, fault_code);
    Sink sink;
    sink_start(&sink, platform_standard_output());
    put_all_lines(&sink, Charset::text);
    platform_exit(sink_finish(&sink) == 0 ? exit_code : fault_code);
}
