// Where a program's output goes and how the program ends. By default both
// are the platform's: standard output and the end of the process. A host
// that runs a checker inside another program (a grading-system front end,
// the picture maker, an in-process fuzzer) runs it with run_protected
// (protected_run.h), which puts the host's output in place and gets the
// program's end back.
#pragma once
#include <cstdint>

// How a program ended. A host tells a verdict from a fault by the kind,
// never by the number alone: a runtime error may carry any number, 1
// included, where a platform passes such an error code on.
enum class EndKind : uint8_t {
    returned,      // its main procedure came back: exit code 0
    stopped,       // stop_program with an exit code of its own
    runtime_error, // the report was written; the code is the error's number
};

struct ProgramEnd {
    EndKind kind;
    uint16_t code; // the exit code: 0, the stop's code, or the error's number
};

// One write of program output; *accepted tells how many bytes were taken.
using HostWrite = uint16_t (*)(const uint8_t* bytes, int size, int* accepted);

struct Host {
    HostWrite write;
    // Whether the output is shown on a console (the report is shorter there).
    bool output_is_console;
};

// Puts `host`'s output in charge until the next call; nullptr gives the
// platform's back.
void host_take_over(const Host* host);

uint16_t host_write(const uint8_t* bytes, int size, int* accepted);
bool host_output_is_console();

// Ends the program as `end` says: inside host_call, by leaving `body` with
// the end; otherwise by ending the process.
[[noreturn]] void host_end(ProgramEnd end);

// Calls `body`, which ends through host_end or returns: its end, a return
// being {returned, 0}. One call at a time.
ProgramEnd host_call(void (*body)());
