#include "jury_file.h"

#include "checkrt.h"
#include "input_buffer.h"

namespace jury_file {

namespace {

TextInput file;
int32_t current_line;
int32_t last_token_line;

// The byte at the read position, or -1 at the end of the file. A read fault
// of the refill ends the program, as strict mode does.
int next_byte() {
    const bool available = byte_available(file);
    require_io_ok();
    return available ? file.buffer[file.position] : -1;
}

// Passes token blanks, as read_int does before its token, counting the
// line ends among them.
void pass_blanks() {
    for (;;) {
        const bool line_ends = seek_eoln(file);
        require_io_ok();
        const int byte = next_byte();
        if (!line_ends || byte < 0 || byte == end_marker) return;
        skip_line(file);
        require_io_ok();
        ++current_line;
    }
}

} // namespace

void open(const Text& name) {
    open_input(file, name);
    require_io_ok();
    current_line = 1;
    last_token_line = 1;
}

void close() {
    close_input(file);
    require_io_ok();
}

int32_t line() { return current_line; }
int32_t token_line() { return last_token_line; }

int32_t read_number(const char* quantity) {
    pass_blanks();
    last_token_line = current_line;
    if (next_byte() < 0) refuse_at(current_line, missing_start, quantity);
    const int32_t value = read_int(file);
    const IoStatus status = take_io_status();
    if (status == status_invalid_number) refuse_at(last_token_line, quantity, not_a_number);
    if (status != 0) runtime_error(status, this_place());
    // A token that read_int ended before a blank or the end of the file was
    // cut at 255 bytes: its rest would be the next number.
    const int byte = next_byte();
    if (byte >= 0 && !is_token_blank(static_cast<uint8_t>(byte))) refuse_at(last_token_line, quantity, too_long);
    return value;
}

int32_t read_number_in(const char* quantity, int32_t low, int32_t high) {
    const int32_t value = read_number(quantity);
    if (value < low || value > high) refuse_at(last_token_line, quantity, must_be_from, low, range_to, high, but_is, value);
    return value;
}

Text read_whole_line(const char* quantity) {
    last_token_line = current_line;
    if (next_byte() < 0) refuse_at(current_line, missing_start, quantity);
    const Text text = read_text(file, max_text_length);
    require_io_ok();
    const int byte = next_byte();
    if (byte >= 0 && !is_line_end(static_cast<uint8_t>(byte))) refuse_at(current_line, quantity, too_long);
    skip_line(file);
    require_io_ok();
    if (byte >= 0) ++current_line;
    return text;
}

void skip_rest_of_line() {
    for (;;) {
        const int byte = next_byte();
        if (byte < 0) return;
        if (is_line_end(static_cast<uint8_t>(byte))) {
            skip_line(file);
            require_io_ok();
            ++current_line;
            return;
        }
        read_text(file, max_text_length);
        require_io_ok();
    }
}

} // namespace jury_file
