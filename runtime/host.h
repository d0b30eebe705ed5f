// Where a program's output goes and how the program ends. By default both
// are the platform's: standard output and the end of the process. A host
// that runs a checker inside another program (a grading-system front end,
// the picture maker, an in-process fuzzer) puts its own in their place.
#pragma once
#include <cstdint>

// One write of program output; *accepted tells how many bytes were taken.
using HostWrite = uint16_t (*)(const uint8_t* bytes, int size, int* accepted);
// Ends the program with `exit_code`; must not return to its caller.
using HostEnd = void (*)(uint16_t exit_code);

struct Host {
    HostWrite write;
    HostEnd end;
    // Whether the output is shown on a console (the report is shorter there).
    bool output_is_console;
};

// Puts `host` in charge until the next call; nullptr gives the platform back.
void host_take_over(const Host* host);

uint16_t host_write(const uint8_t* bytes, int size, int* accepted);
[[noreturn]] void host_end(uint16_t exit_code);
bool host_output_is_console();
