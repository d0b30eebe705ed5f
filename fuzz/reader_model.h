// A plain model of the reading grammar and of the status rules, kept apart
// from the runtime: it works on the whole file at once, with no blocks, so a
// fault in the runtime's buffering shows up as a difference.
#pragma once
#include <cstdint>

struct ModelText {
    int length;
    uint8_t bytes[256];
};

struct ModelInt {
    int32_t value;
    int error_position;
};

ModelInt model_parse_int(int width, const uint8_t* bytes, int length);

struct ReaderModel {
    const uint8_t* data;
    int length;
    int position;
    bool open;
    bool consuming_look_ahead; // seek_eof on a character device
    uint16_t status;

    // Standard output: a 256-byte buffer handed to a sink of `capacity` bytes.
    uint8_t buffered[256];
    int buffered_count;
    int sunk;
    int capacity;
    uint8_t sink[1 << 16];

    void set_status(uint16_t code) {
        if (status == 0) status = code;
    }

    void open_data();
    void open_missing();
    void close();
    int32_t read_int();
    void skip_line();
    bool seek_eof();
    ModelText read_text(int max_length);
    bool seek_eoln();
    uint16_t take_status();

    void write_bytes(const uint8_t* bytes, int count);
    void write_int(int32_t value);
    void end_line();
    void flush();
};
