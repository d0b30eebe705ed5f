// Runs a checker in-process, once per fuzzer input, over the in-memory
// platform: the oracle makes the run's files from the input, the program's
// output is kept through a host of its own, and the program's end judges the
// run and jumps back here. The checker's tables are put back before every run
// by its own reset, and the runtime resets its own at start-up, so that each
// run starts as a fresh process.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host.h"
#include "memory_platform.h"
#include "oracle.h"
#include "termination.h"

namespace {

OracleFiles files;
uint8_t written[1 << 16];
int written_length;
bool written_overflow;
uint16_t exit_code;
jmp_buf run_end;

// The names under which the program is given its files.
const char input_name[] = "input.txt";
const char model_name[] = "model.txt";
const char answer_name[] = "output.txt";

uint16_t keep_output(const uint8_t* bytes, int size, int* accepted) {
    if (written_length + size > static_cast<int>(sizeof written)) written_overflow = true;
    else {
        memcpy(written + written_length, bytes, static_cast<size_t>(size));
        written_length += size;
    }
    *accepted = size;
    return 0;
}

void end_run(ProgramEnd end) {
    exit_code = end.code;
    judge(files, answer_name, written, written_length, written_overflow, end);
    longjmp(run_end, 1);
}

const Host fuzz_host = {keep_output, end_run, false};

// Starts the runtime and the checker from a frame of its own, as a main
// procedure would: the report's walk ends at this frame, whose return
// address is the same on every run.
[[noreturn, gnu::noinline]] void start_and_run(char** argv) {
    start_program(1, argv);
    oracle_program.run();
    fprintf(stderr, "fuzz: the checker's entry returned, past the runtime's end\n");
    abort();
}

void run_once() {
    reset_memory_platform(0, 0, max_data);
    add_memory_file(input_name, files.input.data, files.input.length, HandleKind::disk_file);
    add_memory_file(model_name, files.model.data, files.model.length, HandleKind::disk_file);
    add_memory_file(answer_name, files.answer.data, files.answer.length, HandleKind::disk_file);
    static const char* const two[] = {input_name, answer_name};
    static const char* const three[] = {input_name, model_name, answer_name};
    const bool with_model = oracle_program.file_count == 3;
    set_memory_args(with_model ? three : two, with_model ? 3 : 2);
    static char program_name[] = "checker";
    static char* argv[] = {program_name, nullptr};
    written_length = 0;
    written_overflow = false;
    oracle_program.reset();
    host_take_over(&fuzz_host);
    if (setjmp(run_end) == 0) start_and_run(argv);
    host_take_over(nullptr);
}

// What the first of two runs of one input wrote.
uint8_t first_written[sizeof written];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    make_files(data, static_cast<int>(size), files);
    run_once();
    // Now and then the same input again: a run that differs shows state
    // that the reset missed.
    static unsigned runs;
    if (++runs % 64 == 0) {
        const int first_length = written_length;
        const uint16_t first_code = exit_code;
        memcpy(first_written, written, static_cast<size_t>(first_length));
        run_once();
        if (written_length != first_length || exit_code != first_code ||
            memcmp(first_written, written, static_cast<size_t>(first_length)) != 0) {
            fprintf(stderr, "fuzz: a second run of the same input ended otherwise (exit %d, then %d)\n",
                    first_code, exit_code);
            abort();
        }
    }
    return 0;
}
