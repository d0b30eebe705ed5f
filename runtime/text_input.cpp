#include "text_input.h"

#include "input_buffer.h"

TextInput standard_input;

namespace {

// Fills `buffer` from `handle`: one read on a character device (a console
// gives one typed line per read), otherwise until full or the end.
int read_block(PlatformHandle handle, bool single_read, uint8_t* buffer) {
    int total = 0;
    while (total < input_buffer_size) {
        int got = 0;
        uint16_t code = platform_read(handle, buffer + total, input_buffer_size - total, &got);
        if (code != 0) {
            set_io_status(code);
            break;
        }
        if (got == 0) break;
        total += got;
        if (single_read) break;
    }
    return total;
}

void append_to_spill(TextInput& input, const uint8_t* bytes, int count) {
    while (count > 0) {
        int accepted = 0;
        uint16_t code = platform_write(input.spill, bytes, count, &accepted);
        if (code != 0 || accepted <= 0) {
            set_io_status(code != 0 ? code : status_write_failed);
            return;
        }
        bytes += accepted;
        count -= accepted;
    }
}

} // namespace

void refill(TextInput& input, bool looking_ahead) {
    input.position = 0;
    input.valid = 0;
    if (input.spill_active) {
        input.valid = read_block(input.spill, false, input.buffer);
        if (input.valid > 0 || pending_io_status() != 0) return;
        if (looking_ahead) {
            // The spill is drained: take the pipe's next block and keep it.
            input.valid = read_block(input.handle, false, input.buffer);
            append_to_spill(input, input.buffer, input.valid);
            return;
        }
        input.spill_active = false;
        uint16_t code = platform_truncate(input.spill);
        if (code != 0) {
            set_io_status(code);
            return;
        }
    }
    input.valid = read_block(input.handle, input.kind == HandleKind::character_device, input.buffer);
}

bool start_spill(TextInput& input) {
    if (input.spill_active) return true;
    if (!input.has_spill) {
        uint16_t code = platform_open_spill(&input.spill);
        if (code != 0) {
            set_io_status(code);
            return false;
        }
        input.has_spill = true;
    }
    // The block in the buffer goes first, so the spill starts where it does.
    append_to_spill(input, input.buffer, input.valid);
    input.spill_active = pending_io_status() == 0;
    return input.spill_active;
}

namespace {

void bind_input(TextInput& input, PlatformHandle handle, HandleKind kind) {
    input = TextInput{};
    input.handle = handle;
    input.kind = kind;
    input.open = true;
}

} // namespace

void attach_input(TextInput& input, PlatformHandle handle) { bind_input(input, handle, platform_handle_kind(handle)); }

// The TextInput may be a fresh local whose fields hold garbage, so nothing in
// it is read before it is reset; close_input is what releases its handles.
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
}

void close_input(TextInput& input) {
    if (!ready_to_read(input)) return;
    if (!platform_is_standard_handle(input.handle) && input.kind != HandleKind::character_device)
        platform_close(input.handle);
    if (input.has_spill) platform_close(input.spill);
    input.has_spill = false;
    input.spill_active = false;
    input.valid = 0;
    input.position = 0;
    input.open = false;
}
