// Buffer handling shared by the read operations.
#pragma once
#include "byte_classes.h"
#include "io_status.h"
#include "text_input.h"

// Reads the next block into the buffer. While `looking_ahead`, a pipe's bytes
// are also kept in its spill, so that the look-ahead can be undone.
void refill(TextInput& input, bool looking_ahead);

// Before a pipe's look-ahead passes its buffer: from here on its bytes are
// also kept in the spill. False on a fault.
bool start_spill(TextInput& input);

// The position of the block that the next refill reads, and a move of it:
// in the spill while reads come from there, else in the file. False where
// the file has no position, or on a fault, which is not an I/O status.
bool input_tell(TextInput& input, int64_t* position);
bool input_seek(TextInput& input, int64_t position);

// True when a byte is at the read position, refilling when the buffer is
// exhausted; false at the end of the file or on a fault.
inline bool byte_available(TextInput& input) {
    if (input.position < input.valid) return true;
    if (pending_io_status() != 0) return false;
    refill(input, false);
    return input.position < input.valid;
}

// Common start of every read operation: false when it must do nothing,
// after marking a closed input as not open.
inline bool ready_to_read(TextInput& input) {
    if (pending_io_status() != 0) return false;
    if (!input.open) {
        set_io_status(status_not_open);
        return false;
    }
    return true;
}
