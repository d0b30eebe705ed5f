// One way to run a program of the kit inside another program (a grading
// system's front end, the picture maker, an in-process fuzzer, a test): the
// program runs through its entry with the host's output and arguments, and
// its end, by whatever road (a return, a stop, a runtime error, a fault
// that the handler caught), comes back to the caller as a value.
#pragma once
#include "host.h"
#include "text.h"

// Runs `entry` as a fresh process would run it, with `arguments` as its
// arguments 1 to `count` (kept by address) and its output through `host`,
// and returns how it ended. The platform is the caller's, started once.
// Afterwards the output is the caller's own again, and every file that the
// program left open is closed. One run at a time.
ProgramEnd run_protected(void (*entry)(), int count, const Text* arguments, const Host* host);
