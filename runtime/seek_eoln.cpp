/*
 * Consumes line blanks for good but leaves the deciding byte unread; running out of data counts as
 * a line end.
 */
#include "buffered_reads.h"

#include "input_buffer.h"

bool seek_eoln_in_full(TextInput& input) {
    if (!ready_to_read(input)) return true;
    while (byte_available(input)) {
        uint8_t byte = input.buffer[input.position];
        if (!is_line_blank(byte)) return is_line_end(byte) || byte == end_marker;
        ++input.position;
    }
    return true;
}
