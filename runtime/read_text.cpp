/*
 * Gathers bytes up to a line end, which stays unread, so another call there returns an empty text.
 */
#include "input_buffer.h"

Text read_text(TextInput& input, int max_length) {
    Text text;
    text.length = 0;
    if (!ready_to_read(input)) return text;
    if (max_length > max_text_length) max_length = max_text_length;
    while (text.length < max_length && byte_available(input)) {
        uint8_t byte = input.buffer[input.position];
        if (byte == 10 || byte == 13) break;
        text.bytes[text.length++] = byte;
        ++input.position;
    }
    // A fault discards the bytes gathered, though the position has passed them.
    if (pending_io_status() != 0) text.length = 0;
    return text;
}
