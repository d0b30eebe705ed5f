// Start-up and the ways a program ends. Every end goes through the host.
#pragma once
#include <cstdint>

// First statement of every program's main: starts the platform, then resets
// every piece of the runtime's state.
void start_program(int argc, char** argv);

// The start of a program that runs inside another (run_protected, which
// calls it), whose platform the host has started: resets every piece of the
// runtime's state, so that a host may run programs one after another.
void start_hosted_program();

// Ends at once with the exit code, without a report.
[[noreturn]] void stop_program(int exit_code);

// A code address in the caller, right after this call: the location to give
// runtime_error for a fault that a program finds itself.
const void* this_place();

// Writes the runtime-error report for `number` at code address `location`
// and ends with the number as exit code.
[[noreturn]] void runtime_error(uint16_t number, const void* location);

// Ends the program through the runtime-error report when an I/O fault is
// pending; the report names the place of this call in its caller.
void require_io_ok();
