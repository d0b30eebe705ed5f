#include "input_buffer.h"
#include "parse_int.h"

namespace {

// Every token that the short path below leaves: at the end of the buffer,
// longer than a sign and nine digits, or not plain decimal.
[[gnu::noinline]] int32_t read_general_token(TextInput& input) {
    if (!byte_available(input)) {
        // Not a single byte left: the token is empty.
        set_io_status(status_invalid_number);
        return 0;
    }
    while (byte_available(input) && is_token_blank(input.buffer[input.position])) ++input.position;
    if (!byte_available(input)) return 0;
    // A token that ends inside the buffer is converted where it stands.
    const int start = input.position;
    int end = start;
    while (end < input.valid && !is_token_blank(input.buffer[end])) ++end;
    if (end < input.valid) {
        input.position = end;
        ParsedInt parsed = parse_int_bytes(4, input.buffer + start, end - start);
        if (parsed.error_position != 0) set_io_status(status_invalid_number);
        return parsed.error_position != 0 ? 0 : parsed.value;
    }
    // A longer run of non-blank bytes is split; the rest is the next token.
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

} // namespace

int32_t read_int(TextInput& input) {
    if (!ready_to_read(input)) return 0;
    // The usual token: blanks, then a sign and up to nine decimal digits, and
    // a blank after them, all inside the buffer. It cannot overflow, and is
    // converted as it is passed over; anything else takes the general path.
    const uint8_t* const end = input.buffer + input.valid;
    const uint8_t* at = input.buffer + input.position;
    while (at < end && is_token_blank(*at)) ++at;
    if (at >= end) return read_general_token(input);
    const bool negative = *at == '-';
    if (negative || *at == '+') {
        if (++at >= end) return read_general_token(input);
    }
    const uint8_t* const digits = at;
    uint32_t sum = static_cast<uint32_t>(*at) - '0';
    if (sum > 9) return read_general_token(input);
    // Ten digits or more may wrap the sum; such a token is left to the general path.
    while (++at < end) {
        const uint32_t digit = static_cast<uint32_t>(*at) - '0';
        if (digit > 9) break;
        sum = sum * 10 + digit;
    }
    if (at >= end || at - digits > 9 || !is_token_blank(*at)) return read_general_token(input);
    input.position = static_cast<int>(at - input.buffer);
    return negative ? -static_cast<int32_t>(sum) : static_cast<int32_t>(sum);
}
