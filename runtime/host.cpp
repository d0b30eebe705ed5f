#include "host.h"

#include "platform.h"

namespace {

const Host* taken_over;

} // namespace

void host_take_over(const Host* host) { taken_over = host; }

uint16_t host_write(const uint8_t* bytes, int size, int* accepted) {
    if (taken_over != nullptr) return taken_over->write(bytes, size, accepted);
    return platform_write(platform_standard_output(), bytes, size, accepted);
}

void host_end(ProgramEnd end) {
    if (taken_over != nullptr) taken_over->end(end);
    // A host's end that came back still ends the process.
    platform_exit(end.code);
}

bool host_output_is_console() {
    if (taken_over != nullptr) return taken_over->output_is_console;
    return platform_handle_kind(platform_standard_output()) == HandleKind::character_device;
}
