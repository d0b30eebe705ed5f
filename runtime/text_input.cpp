#include "text_input.h"

#include "input_buffer.h"

TextInput standard_input;

namespace {

// The files open now. A program holds a few at once; one past the table
// is not kept, and then only the host's close afterwards misses it.
constexpr int max_open_files = 8;
PlatformHandle open_files[max_open_files];
int open_file_count;

// A standard handle or a device stays open when its input is closed.
bool closed_with_input(const TextInput& input) {
    return !platform_is_standard_handle(input.handle) && input.kind != HandleKind::character_device;
}

void keep_open_file(PlatformHandle handle) {
    if (open_file_count < max_open_files) open_files[open_file_count++] = handle;
}

void forget_open_file(PlatformHandle handle) {
    for (int i = 0; i < open_file_count; ++i) {
        if (open_files[i] == handle) {
            open_files[i] = open_files[--open_file_count];
            return;
        }
    }
}

void bind_input(TextInput& input, PlatformHandle handle, HandleKind kind) {
    input = TextInput{};
    input.handle = handle;
    input.kind = kind;
    input.open = true;
}

} // namespace

void attach_input(TextInput& input, PlatformHandle handle) { bind_input(input, handle, platform_handle_kind(handle)); }

// The TextInput is reset first, whatever it held: a fresh one is closed
// already, and the handles of one still open are dropped, not released,
// since only close_input releases them.
void open_input(TextInput& input, const Text& name) {
    input = TextInput{};
    input.name = name;
    if (pending_io_status() != 0) return;
    // An empty name reads the process's standard input.
    if (name.length == 0) {
        attach_input(input, platform_standard_input());
        input.name = name;
        return;
    }
    Text path = name;
    for (int i = 0; i < path.length; ++i)
        if (path.bytes[i] == '/') path.bytes[i] = platform_directory_separator();
    PlatformHandle handle = no_handle;
    HandleKind kind = HandleKind::other;
    uint16_t code = platform_open_read(path, &handle, &kind);
    if (code != 0) {
        set_io_status(code);
        return;
    }
    bind_input(input, handle, kind);
    input.name = name;
    if (closed_with_input(input)) keep_open_file(handle);
}

void close_input(TextInput& input) {
    if (!ready_to_read(input)) return;
    if (closed_with_input(input)) {
        forget_open_file(input.handle);
        platform_close(input.handle);
    }
    spill_close(input.spill);
    input.spill_active = false;
    input.valid = 0;
    input.position = 0;
    input.open = false;
}

void close_inputs_left_open() {
    while (open_file_count > 0) platform_close(open_files[--open_file_count]);
}
