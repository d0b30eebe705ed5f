// Text files open for reading, each with its own 256-byte buffer.
#pragma once
#include <cstdint>
#include "platform.h"
#include "spill.h"
#include "text.h"

constexpr int input_buffer_size = 256;

// Programs declare a TextInput in a procedure without an initializer; the
// member initializers below make it start closed and owning nothing,
// whatever its memory held before.
struct TextInput {
    Text name;
    bool open = false;
    PlatformHandle handle = no_handle;
    HandleKind kind = HandleKind::other;
    // One byte more than a block: it stays 0, no blank and no digit, so the
    // scans of buffered_reads.h stop at it without counting.
    uint8_t buffer[input_buffer_size + 1] = {};
    int valid = 0;    // bytes of the buffer that hold data
    int position = 0; // next byte to read
    // A pipe cannot be rewound, so a look-ahead past its buffer keeps what it
    // read in a spill; reads come from there until it is drained.
    Spill spill;
    bool spill_active = false; // reads come from the spill
};

// Open on the process's standard input from start-up to the end.
extern TextInput standard_input;

void open_input(TextInput& input, const Text& name);
void close_input(TextInput& input);

// read_int, skip_line, seek_eoln and seek_eof are inline: buffered_reads.h.

Text read_text(TextInput& input, int max_length);

// Binds a TextInput to an already open platform handle (standard input).
void attach_input(TextInput& input, PlatformHandle handle);

// Closes every file that open_input opened and close_input did not close:
// for a host whose program's end cut its run short, before the host opens
// the files again (on Windows a file open for reading is not shared with a
// second open of the kit's).
void close_inputs_left_open();
