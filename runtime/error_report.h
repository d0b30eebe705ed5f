// The runtime-error report, written by the procedures that end a program on
// a fault (termination) and by the fault handler; it writes and returns.
#pragma once
#include <cstdint>

// The frame of the function that called the one this stands in. Needs frame
// pointers, which the whole kit is built with.
#define CHECKRT_CALLER_FRAME() (*static_cast<void* const* const*>(__builtin_frame_address(0)))

// The report's first words, before its number.
inline constexpr char report_start[] = "Runtime error ";

// Remembers the frame of the program's main procedure, where the walk ends.
void record_main_frame(void* const* frame);
void* const* recorded_main_frame();

// The most frames a report shows, and how many it shows on the output at
// hand: fewer on a console.
constexpr int report_frames_max = 257;
int report_frame_limit();

// Writes the report: the location, then the return address of each frame
// from `frame` outwards, bounded in count and by the stack from `stack_low`
// (0: the current stack) to main's frame. Pending program output is handed
// over first.
void write_report(uint16_t number, const void* location, void* const* frame, uintptr_t stack_low = 0);

// Writes the report with the return addresses already found, innermost
// first, by a fault handler that walks the calls from the machine state of
// the fault. A null address is counted but shows no line.
void write_report_of(uint16_t number, const void* location, const void* const* return_addresses, int count);
