/*
 * Routes program output and the program's end to a host or to the platform. Output follows
 * taken_over and the end follows in_call, each set separately. host_end stores its end before
 * leaving the body, since platform_leave_call does not come back.
 */
#include "host.h"

#include "platform.h"

namespace {

const Host* taken_over;
bool in_call;
ProgramEnd call_end;

} // namespace

void host_take_over(const Host* host) { taken_over = host; }

uint16_t host_write(const uint8_t* bytes, int size, int* accepted) {
    if (taken_over != nullptr) return taken_over->write(bytes, size, accepted);
    return platform_write(platform_standard_output(), bytes, size, accepted);
}

bool host_output_is_console() {
    if (taken_over != nullptr) return taken_over->output_is_console;
    return platform_handle_kind(platform_standard_output()) == HandleKind::character_device;
}

void host_end(ProgramEnd end) {
    if (in_call) {
        call_end = end;
        platform_leave_call();
    }
    platform_exit(end.code);
}

ProgramEnd host_call(void (*body)()) {
    in_call = true;
    call_end = {EndKind::returned, 0};
    // True means that body returned by itself; otherwise the end that host_end stored stands.
    if (platform_protected_call(body)) call_end = {EndKind::returned, 0};
    in_call = false;
    return call_end;
}
