// Runs a checker in-process, once per fuzzer input, over the in-memory
// platform (in_process.cpp): the oracle makes the run's files from the
// input, and judges what the program wrote and how it ended. The checker's
// tables are put back before every run by its own reset, and the runtime
// resets its own at start-up, so that each run starts as a fresh process.
#include <cstdint>
#include <cstdlib>

#include "in_process.h"
#include "oracle.h"

namespace {

OracleFiles files;
ProgramOutput output;
// What the first of two runs of one input wrote.
ProgramOutput first_output;

// The names under which the program is given its files.
const char input_name[] = "input.txt";
const char model_name[] = "model.txt";
const char answer_name[] = "output.txt";

void run_once(ProgramOutput& out) {
    const ProgramFile run_files[] = {
        {input_name, files.input.data, files.input.length},
        {model_name, files.model.data, files.model.length},
        {answer_name, files.answer.data, files.answer.length},
    };
    static const char* const two[] = {input_name, answer_name};
    static const char* const three[] = {input_name, model_name, answer_name};
    const bool with_model = oracle_program.file_count == 3;
    run_in_process(oracle_program.run, oracle_program.reset, run_files, 3, with_model ? three : two,
                   with_model ? 3 : 2, out);
    judge(files, answer_name, out.bytes, out.length, out.overflow, out.end);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    make_files(data, static_cast<int>(size), files);
    run_once(output);
    // Now and then the same input again: a run that differs shows state
    // that the reset missed.
    if (repeat_due()) {
        first_output = output;
        run_once(output);
        require_same_run(first_output, output, "the same input");
    }
    return 0;
}
