/*
 * Collects text, numbers and single bytes in one shared buffer and passes them to host_write when
 * a line ends, when more bytes come than fit, or on flush_output. A write or line end that starts
 * while an I/O status is pending adds nothing.
 */
#include "output.h"

#include <cstring>

#include "decimal.h"
#include "host.h"
#include "io_status.h"

namespace {

constexpr int output_buffer_size = 256;
uint8_t buffer[output_buffer_size];
// Bytes waiting in buffer, from 0 to output_buffer_size; hand_over sets it back to 0 even after a
// failed write.
int buffered;

// Repeats the write until everything is taken, a write fails or takes
// nothing; what was not taken is dropped and counts as a failed write.
void hand_over() {
    int done = 0;
    while (done < buffered) {
        int accepted = 0;
        uint16_t code = host_write(buffer + done, buffered - done, &accepted);
        if (code != 0 || accepted <= 0) break;
        done += accepted;
    }
    if (done < buffered) set_io_status(status_write_failed);
    buffered = 0;
}

void put_bytes(const uint8_t* bytes, int count) {
    while (count > 0) {
        // A full buffer goes out only when another byte needs room: with 200 waiting, 100 more are
        // split into 56, a hand-over, then 44.
        if (buffered == output_buffer_size) {
            hand_over();
            if (pending_io_status() != 0) return;
        }
        int room = output_buffer_size - buffered;
        int n = count < room ? count : room;
        memcpy(buffer + buffered, bytes, static_cast<size_t>(n));
        buffered += n;
        bytes += n;
        count -= n;
    }
}

// A count of zero or less writes nothing, so text wider than its field is written whole.
void put_spaces(int count) {
    static const uint8_t space = ' ';
    for (int i = 0; i < count; ++i) put_bytes(&space, 1);
}

// Every completed line is handed to the platform at once.
void finish_line(const uint8_t* line_end, int length) {
    if (pending_io_status() != 0) return;
    put_bytes(line_end, length);
    hand_over();
}

} // namespace

void write_text(const Text& text, int width) {
    if (pending_io_status() != 0) return;
    put_spaces(width - text.length);
    put_bytes(text.bytes, text.length);
}

void write_text(const char* text, int width) { write_text(text_from(text), width); }

void write_int(int32_t value, int width) {
    if (pending_io_status() != 0) return;
    uint8_t digits[max_decimal_length];
    // The digits are right-aligned in the array, so the number is its last n bytes.
    const int n = put_decimal(value, digits + sizeof digits);
    put_spaces(width - n);
    put_bytes(digits + sizeof digits - n, n);
}

void write_char(uint8_t byte, int width) {
    if (pending_io_status() != 0) return;
    put_spaces(width - 1);
    put_bytes(&byte, 1);
}

void end_line() {
    static const uint8_t line_end[2] = {13, 10};
    finish_line(line_end, 2);
}

void end_line_lf() {
    static const uint8_t line_end[1] = {10};
    finish_line(line_end, 1);
}

// Looks at no pending status, so bytes buffered before a fault are still handed over.
void flush_output() {
    if (buffered > 0) hand_over();
}

void discard_output() { buffered = 0; }
