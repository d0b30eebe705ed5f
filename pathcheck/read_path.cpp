#include "checkrt.h"
#include "messages.h"
#include "path_data.h"
#include "phases.h"

namespace {

[[noreturn]] void reject(const char* message) {
    write_text(message);
    end_line();
    stop_program(1);
}

} // namespace

// Each number is judged as soon as it is read, so nothing after a bad number
// is looked at. The status is taken after every operation: a pending fault
// would silence the message.
void read_path() {
    TextInput input;
    open_input(input, arg(2));
    if (take_io_status() != 0) {
        write_text(file_error_start);
        write_text(arg(2));
        write_text(open_error_end);
        end_line();
        stop_program(1);
    }
    for (int i = 1; i <= point_count; ++i) {
        bool at_end = seek_eof(input);
        // A failed refill during the look-ahead is a read fault, not an end.
        if (take_io_status() != 0) reject(read_error);
        if (at_end) reject(premature_end);
        path[i] = static_cast<int16_t>(read_int(input));
        if (take_io_status() != 0) reject(read_error);
        if (path[i] < 1 || path[i] > point_count) {
            write_text(bad_point_number);
            write_int(path[i]);
            end_line();
            stop_program(1);
        }
    }
    bool clean_end = seek_eof(input);
    // All N numbers are in: a fault past them only leaves the warning out.
    take_io_status();
    if (!clean_end) {
        write_text(extra_symbols);
        end_line();
    }
    close_input(input);
    take_io_status();
}
