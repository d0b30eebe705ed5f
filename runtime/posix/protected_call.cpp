/*
 * Runs a callback that a long jump can abandon.
 */
#include <csetjmp>

#include "platform.h"

namespace {

jmp_buf way_back;

} // namespace

bool platform_protected_call(void (*body)()) {
    if (setjmp(way_back) != 0) return false;
    body();
    return true;
}

// Valid only while body() is running.
void platform_leave_call() { longjmp(way_back, 1); }
