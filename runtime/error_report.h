// The runtime-error report, written by the procedures that end a program on
// a fault (termination), for a fault that the program found or one that the
// fault handler caught; it writes and returns.
#pragma once
#include <cstdint>

#include "fault_handler.h"

// The frame of the function that called the one this stands in. Needs frame
// pointers, which the whole kit is built with.
#define CHECKRT_CALLER_FRAME() (*static_cast<void* const* const*>(__builtin_frame_address(0)))

// The report's first words, before its number.
inline constexpr char report_start[] = "Runtime error ";

// Remembers the frame of the program's main procedure, where the walk ends.
void record_main_frame(void* const* frame);

// Writes the report: the location, then the return address of each frame
// from `frame` outwards, bounded in count and by the stack from `stack_low`
// (0: the current stack) to main's frame. Pending program output is handed
// over first.
void write_report(uint16_t number, const void* location, void* const* frame, uintptr_t stack_low = 0);

// Writes the report of a fault that the fault handler caught, with the
// calls as the handler tells how to find them.
void write_fault_report(const CaughtFault& fault);
