#include "buffered_reads.h"

#include "input_buffer.h"

// Looks past token blanks for the end of the data. On a character device the
// blanks are consumed; everywhere else the read position is restored. A disk
// file is rewound to the block that was in the buffer. A pipe cannot be
// rewound, so before the scan leaves its buffer the block and everything
// read after it are kept in a spill, and reading goes on from there:
// no byte of a pipe is lost.
bool seek_eof_in_full(TextInput& input) {
    if (!ready_to_read(input)) return true;
    const bool restore = input.kind != HandleKind::character_device;
    const int noted_position = input.position;
    const int noted_valid = input.valid;
    bool delivered = false; // a refill during the scan brought bytes
    bool block_known = false;
    int64_t block_start = 0;
    bool at_end;
    for (;;) {
        if (input.position >= input.valid) {
            if (restore && !delivered) {
                if (input.kind == HandleKind::other && !start_spill(input)) return true;
                int64_t after_block = 0;
                // A failed position query is no fault; the scan just cannot be undone.
                block_known = input_tell(input, &after_block);
                block_start = after_block - noted_valid;
            }
            refill(input, restore);
            if (pending_io_status() != 0) return true;
            if (input.valid == 0) {
                at_end = true;
                break;
            }
            delivered = true;
        }
        uint8_t byte = input.buffer[input.position];
        if (!is_token_blank(byte)) {
            at_end = byte == end_marker;
            break;
        }
        ++input.position;
    }
    if (!restore) return at_end;
    if (!delivered) {
        input.position = noted_position;
        input.valid = noted_valid;
    } else if (block_known) {
        if (input_seek(input, block_start)) {
            refill(input, false);
            // A block that came back shorter than the read position (the
            // file shrank) is passed whole: its bytes were delivered once
            // already. A failed refill leaves it empty.
            input.position = noted_position <= input.valid ? noted_position : input.valid;
        }
    }
    return at_end;
}
