#include "platform.h"

namespace {

// The compiler's own jump restores the registers and nothing else. The C
// library's longjmp unwinds frame by frame through the system's tables,
// which then must cover every frame in between, the fault handler's
// included.
void* way_back[5];

} // namespace

bool platform_protected_call(void (*body)()) {
    if (__builtin_setjmp(way_back) != 0) return false;
    body();
    return true;
}

void platform_leave_call() { __builtin_longjmp(way_back, 1); }
