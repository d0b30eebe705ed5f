// The active calls for the runtime-error report on 64-bit Windows, found with the
// unwind data that the compiler leaves for every function: 64-bit Windows
// puts the frame pointer inside large frames, so the frame pointers do not
// chain the frames. The platform layer walks from the place of the report,
// the fault handler from the machine state of the fault.
#pragma once
#include <windows.h>

// The return addresses from the call whose frame holds `frame` out to the
// one whose frame holds `main_frame`, innermost first, at most `limit`; the
// walk starts from the machine state `start`.
int walk_calls(const CONTEXT& start, const void* frame, const void* main_frame, const void** addresses, int limit);
