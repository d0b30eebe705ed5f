// Runs one of the kit's programs inside the fuzzer's process, once, as a
// fresh process would run it: over the in-memory platform, with its output
// kept through a host of the harness, and its end (a stop, a runtime error)
// jumping back to the caller.
#pragma once
#include <cstdint>

#include "host.h"

// A file that the program may open by its name.
struct ProgramFile {
    const char* name;
    const uint8_t* data;
    int length;
};

// What a run wrote and how it ended.
struct ProgramOutput {
    uint8_t bytes[1 << 16];
    int length;
    bool overflow; // it wrote more than `bytes` holds
    ProgramEnd end;
};

// Runs `entry` with the disk files `files` and the arguments `args` (after
// the program's name), after `reset` has put the program's tables back,
// through the runtime's protected run, which resets the runtime's own state
// and supplies the arguments, as for every host. An entry that returns
// aborts: every program of the kit ends through the runtime.
void run_in_process(void (*entry)(), void (*reset)(), const ProgramFile* files, int file_count,
                    const char* const* args, int arg_count, ProgramOutput& output);

// Whether two runs wrote the same and ended the same way.
bool same_run(const ProgramOutput& a, const ProgramOutput& b);

// True for every 64th call: the input that is run a second time, which must
// end as the first run did; a difference shows state that a reset missed.
bool repeat_due();

// Aborts, naming `what`, unless `second` is the same run as `first`.
void require_same_run(const ProgramOutput& first, const ProgramOutput& second, const char* what);
