// read_int, skip_line, seek_eoln and seek_eof, the reads done once per number
// or line.
// The common case finds all it needs inside the buffer and is done here,
// inline in the caller; everything else (a pending status, a closed input,
// the end of the buffer, an unusual token) goes to the full operation. A
// closed input has an empty buffer, so it always takes the full path.
#pragma once
#include <cstdint>

#include "byte_classes.h"
#include "io_status.h"
#include "text_input.h"

// The full operations, out of line.
int32_t read_int_in_full(TextInput& input);
void skip_line_in_full(TextInput& input);
bool seek_eoln_in_full(TextInput& input);
bool seek_eof_in_full(TextInput& input);

// Reads one integer token. Inline: blanks, then a sign and up to nine
// decimal digits with a blank after them, which cannot overflow. The scans
// may pass the valid bytes, up to the stop byte after the block; only a
// token that ends before the valid bytes do is taken.
inline int32_t read_int(TextInput& input) {
    if (io_status == 0) {
        const uint8_t* const end = input.buffer + input.valid;
        const uint8_t* at = input.buffer + input.position;
        while (is_token_blank(*at)) ++at;
        uint32_t digit = static_cast<uint32_t>(*at) - '0';
        bool negative = false;
        if (digit > 9 && (*at == '-' || *at == '+')) {
            negative = *at == '-';
            ++at;
            digit = static_cast<uint32_t>(*at) - '0';
        }
        const uint8_t* const digits = at;
        if (digit <= 9) {
            uint32_t sum = digit;
            // Ten digits or more may wrap the sum; such a token goes to the full path.
            while ((digit = static_cast<uint32_t>(*++at) - '0') <= 9) sum = sum * 10 + digit;
            if (at < end && at - digits <= 9 && is_token_blank(*at)) {
                input.position = static_cast<int>(at - input.buffer);
                return negative ? -static_cast<int32_t>(sum) : static_cast<int32_t>(sum);
            }
        }
    }
    return read_int_in_full(input);
}

// Discards the rest of the line and its end. Inline: a line end inside the
// valid bytes, with the byte after it there too, since a CR may be followed
// by LF.
inline void skip_line(TextInput& input) {
    if (io_status == 0) {
        const uint8_t* const end = input.buffer + input.valid;
        const uint8_t* at = input.buffer + input.position;
        while (at < end && !is_line_end(*at)) ++at;
        if (end - at >= 2) {
            at += *at == 13 && at[1] == 10 ? 2 : 1;
            input.position = static_cast<int>(at - input.buffer);
            return;
        }
    }
    skip_line_in_full(input);
}

// Passes line blanks; true at a line end, Ctrl-Z or the end of the file.
// Inline: the first other byte is among the valid bytes.
inline bool seek_eoln(TextInput& input) {
    if (io_status == 0) {
        const uint8_t* const end = input.buffer + input.valid;
        const uint8_t* at = input.buffer + input.position;
        while (is_line_blank(*at)) ++at;
        if (at < end) {
            input.position = static_cast<int>(at - input.buffer);
            return is_line_end(*at) || *at == end_marker;
        }
    }
    return seek_eoln_in_full(input);
}

// Looks past token blanks for the end of the data; true at the end or a
// Ctrl-Z. Inline: the first other byte is among the valid bytes. Only a
// character device consumes the blanks; on any other file the read position
// stays where it was.
inline bool seek_eof(TextInput& input) {
    if (io_status == 0) {
        const uint8_t* const end = input.buffer + input.valid;
        const uint8_t* at = input.buffer + input.position;
        while (is_token_blank(*at)) ++at;
        if (at < end) {
            if (input.kind == HandleKind::character_device) input.position = static_cast<int>(at - input.buffer);
            return *at == end_marker;
        }
    }
    return seek_eof_in_full(input);
}
