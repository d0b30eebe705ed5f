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
