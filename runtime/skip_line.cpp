#include "input_buffer.h"

namespace {

// A line end at the end of the buffer, or beyond it.
[[gnu::noinline]] void skip_line_across_blocks(TextInput& input) {
    while (byte_available(input)) {
        uint8_t byte = input.buffer[input.position++];
        if (byte == 10) return;
        if (byte == 13) {
            // CR LF is one line end, also when the LF comes with the next block.
            if (byte_available(input) && input.buffer[input.position] == 10) ++input.position;
            return;
        }
    }
}

} // namespace

void skip_line(TextInput& input) {
    if (!ready_to_read(input)) return;
    // Most lines end inside the buffer, with the LF of a CR LF in it too.
    const uint8_t* const end = input.buffer + input.valid;
    const uint8_t* at = input.buffer + input.position;
    while (at < end && *at != 10 && *at != 13) ++at;
    if (end - at >= 2) {
        at += *at == 13 && at[1] == 10 ? 2 : 1;
        input.position = static_cast<int>(at - input.buffer);
        return;
    }
    input.position = static_cast<int>(at - input.buffer);
    skip_line_across_blocks(input);
}
