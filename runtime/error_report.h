// The runtime-error report, shared by require_io_ok, runtime_error and the
// fault handler.
#pragma once
#include <cstdint>

// The frame of the function that called the one this stands in. Needs frame
// pointers, which the whole kit is built with.
#define CHECKRT_CALLER_FRAME() (*static_cast<void* const* const*>(__builtin_frame_address(0)))

// Remembers the frame of the program's main procedure, where the walk ends.
void record_main_frame(void* const* frame);

// Writes the report: the location, then the return address of each frame
// from `frame` outwards, bounded in count and by the stack from `stack_low`
// (0: the current stack) to main's frame. Ends with `number` as exit code.
[[noreturn]] void end_with_report(uint16_t number, const void* location, void* const* frame,
                                  uintptr_t stack_low = 0);
