// The stack walk of the runtime-error report on Windows starts from the
// machine state of a fault when the fault filter hands one over, and from
// the place of the report otherwise.
#pragma once
#include <windows.h>

void set_unwind_start(const CONTEXT& context);
