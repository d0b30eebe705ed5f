#include "input_buffer.h"

namespace {

// Blanks up to the end of the buffer: the next block decides.
[[gnu::noinline]] bool seek_eoln_across_blocks(TextInput& input) {
    while (byte_available(input)) {
        uint8_t byte = input.buffer[input.position];
        if (!is_line_blank(byte)) return byte == 10 || byte == 13 || byte == end_marker;
        ++input.position;
    }
    return true;
}

} // namespace

bool seek_eoln(TextInput& input) {
    if (!ready_to_read(input)) return true;
    const uint8_t* const end = input.buffer + input.valid;
    const uint8_t* at = input.buffer + input.position;
    while (at < end && is_line_blank(*at)) ++at;
    input.position = static_cast<int>(at - input.buffer);
    if (at == end) return seek_eoln_across_blocks(input);
    return *at == 10 || *at == 13 || *at == end_marker;
}
