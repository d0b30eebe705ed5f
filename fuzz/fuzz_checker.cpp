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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    make_files(data, static_cast<int>(size), files);
    run_and_judge_checker(files, output);
    // Now and then the same input again: a run that differs shows state
    // that the reset missed.
    if (repeat_due()) {
        first_output = output;
        run_and_judge_checker(files, output);
        require_same_run(first_output, output, "the same input");
    }
    return 0;
}
