// Start-up and the three ways a program ends.
#pragma once
#include <cstdint>

// First statement of every program's main.
void start_program(int argc, char** argv);

// Ends at once with the exit code, without a report.
[[noreturn]] void stop_program(int exit_code);

// A code address in the caller, right after this call: the location to give
// runtime_error for a fault that a program finds itself.
const void* this_place();

// Writes the runtime-error report for `number` at code address `location`
// and ends with the number as exit code.
[[noreturn]] void runtime_error(uint16_t number, const void* location);
