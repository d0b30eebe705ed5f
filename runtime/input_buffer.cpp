#include "input_buffer.h"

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
    uint16_t code = spill_append(input.spill, bytes, count);
    if (code != 0) set_io_status(code);
}

} // namespace

void refill(TextInput& input, bool looking_ahead) {
    input.position = 0;
    input.valid = 0;
    if (input.spill_active) {
        uint16_t code = spill_read(input.spill, input.buffer, input_buffer_size, &input.valid);
        if (code != 0) set_io_status(code);
        if (input.valid > 0 || pending_io_status() != 0) return;
        if (looking_ahead) {
            // The spill is drained: take the pipe's next block and keep it.
            input.valid = read_block(input.handle, false, input.buffer);
            append_to_spill(input, input.buffer, input.valid);
            return;
        }
        input.spill_active = false;
        spill_empty(input.spill);
    }
    input.valid = read_block(input.handle, input.kind == HandleKind::character_device, input.buffer);
}

bool start_spill(TextInput& input) {
    if (input.spill_active) return true;
    if (!input.spill.open) spill_open(input.spill);
    // The block in the buffer goes first, so the spill starts where it does.
    append_to_spill(input, input.buffer, input.valid);
    input.spill_active = pending_io_status() == 0;
    return input.spill_active;
}

bool input_tell(TextInput& input, int64_t* position) {
    if (!input.spill_active) return platform_tell(input.handle, position) == 0;
    *position = spill_tell(input.spill);
    return true;
}

bool input_seek(TextInput& input, int64_t position) {
    if (!input.spill_active) return platform_seek(input.handle, position) == 0;
    spill_seek(input.spill, position);
    return true;
}
