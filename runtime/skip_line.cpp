#include "buffered_reads.h"

#include "input_buffer.h"

void skip_line_in_full(TextInput& input) {
    if (!ready_to_read(input)) return;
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
