#include "left_open.h"

#include "platform.h"

// The platform's open and close are wrapped at link time (-Wl,--wrap), so
// that every file the runtime opens is seen here.
namespace {

// A checker holds at most a few files open at once.
constexpr int max_open = 16;
PlatformHandle open_handles[max_open];
int open_count;

} // namespace

extern "C" {

uint16_t __real_platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind);
void __real_platform_close(PlatformHandle handle);

uint16_t __wrap_platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    const uint16_t code = __real_platform_open_read(name, handle, kind);
    if (code == 0 && open_count < max_open) open_handles[open_count++] = *handle;
    return code;
}

void __wrap_platform_close(PlatformHandle handle) {
    for (int i = 0; i < open_count; ++i) {
        if (open_handles[i] == handle) {
            open_handles[i] = open_handles[--open_count];
            break;
        }
    }
    __real_platform_close(handle);
}

} // extern "C"

void close_left_open() {
    while (open_count > 0) __real_platform_close(open_handles[--open_count]);
}
