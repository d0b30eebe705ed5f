#include "buffered_reads.h"

#include "input_buffer.h"
#include "parse_int.h"

int32_t read_int_in_full(TextInput& input) {
    if (!ready_to_read(input)) return 0;
    if (!byte_available(input)) {
        // Not a single byte left: the token is empty.
        set_io_status(status_invalid_number);
        return 0;
    }
    while (byte_available(input) && is_token_blank(input.buffer[input.position])) ++input.position;
    if (!byte_available(input)) return 0;
    // The token is at most 255 bytes: a longer run of non-blank bytes is
    // split, and the rest is the next token.
    Text token;
    token.length = 0;
    while (token.length < max_text_length && byte_available(input) &&
           !is_token_blank(input.buffer[input.position]))
        token.bytes[token.length++] = input.buffer[input.position++];
    if (pending_io_status() != 0) return 0;
    ParsedInt parsed = parse_int(4, token);
    if (parsed.error_position != 0) {
        set_io_status(status_invalid_number);
        return 0;
    }
    return parsed.value;
}
