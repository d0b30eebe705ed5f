// Turns hardware and arithmetic faults into the runtime-error report. The
// handler is the platform's; what it found at a fault goes up to the
// procedure that it was installed with, which writes the report and ends
// the program.
#pragma once
#include <cstdint>

struct CaughtFault {
    uint16_t number;      // the runtime error
    const void* location; // the instruction that faulted
    // The calls active at the fault. Where the handler has a walk of its
    // own, `walk` finds their return addresses from the machine state
    // `state`, innermost first, out to the call whose frame holds
    // `main_frame`, at most `limit`, and returns how many it found.
    // Otherwise the report follows the frame pointers from `frame` (none
    // when null), reading the stack only above `stack_low`.
    int (*walk)(const void* state, const void* main_frame, const void** addresses, int limit);
    const void* state;
    void* const* frame;
    uintptr_t stack_low;
};

// Reports the fault and ends the program; must not return to the handler.
using FaultEnd = void (*)(const CaughtFault& fault);

// Installs the handler, which hands each fault to `end`, and loads the
// floating-point start-up settings.
void install_fault_handler(FaultEnd end);

// Gives faults back to the platform's default handling.
void remove_fault_handler();
