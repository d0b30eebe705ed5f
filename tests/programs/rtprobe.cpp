// A test-only program on the runtime: runs a script of reader operations on
// one file and prints what each gave, so that the end-to-end runner can check
// the runtime on real files, pipes and devices.
//
//   rtprobe read FILE OPS   OPS letters: i read_int, s skip_line, e seek_eof,
//                           t read_text, n seek_eoln, c close_input,
//                           k take_io_status, r require_io_ok,
//                           h the descriptor number of the file,
//                           w wait for a line on standard input;
//                           FILE "" is standard input
//   rtprobe args            prints arg_count and every argument in brackets
//   rtprobe exit N          stop_program(N) after writing nothing
//   rtprobe error N         runtime_error(N) at this place
//   rtprobe lines N         writes N lines, then require_io_ok
//   rtprobe strict FILE     opens FILE in strict mode and reads one number
#include "checkrt.h"
#include "probes.h"

namespace {

int32_t number_argument(int index) { return parse_int(4, arg(index)).value; }

// Prints one result with the status it left, then puts the status back so
// that the next operation sees it as the program would.
void report(char op, int32_t value, const Text* text) {
    IoStatus status = take_io_status();
    write_char(static_cast<uint8_t>(op));
    write_char(' ');
    if (text != nullptr) {
        write_char('[');
        write_text(*text);
        write_char(']');
    } else {
        write_int(value);
    }
    write_text(" status ");
    write_int(status);
    end_line();
    if (op != 'k') set_io_status(status);
}

TextInput input;

void run_script(const Text& ops) {
    open_input(input, arg(2));
    report('o', 0, nullptr);
    for (int k = 0; k < ops.length; ++k) {
        switch (ops.bytes[k]) {
        case 'i': report('i', read_int(input), nullptr); break;
        case 's': skip_line(input); report('s', 0, nullptr); break;
        case 'e': report('e', seek_eof(input), nullptr); break;
        case 'n': report('n', seek_eoln(input), nullptr); break;
        case 'c': close_input(input); report('c', 0, nullptr); break;
        case 'r': require_io_ok(); break;
        case 'k': report('k', 0, nullptr); break;
        case 'h': report('h', static_cast<int32_t>(input.handle), nullptr); break;
        case 'w': skip_line(standard_input); break;
        case 't': {
            Text line = read_text(input, 255);
            report('t', 0, &line);
            break;
        }
        default: break;
        }
    }
}

} // namespace

namespace rtprobe {

void run() {
    const Text mode = arg(1);
    if (same_text(mode, text_from("read"))) {
        run_script(arg(3));
    } else if (same_text(mode, text_from("args"))) {
        write_int(arg_count());
        end_line();
        for (int i = -1; i <= arg_count() + 1; ++i) {
            write_char('[');
            write_text(arg(i));
            write_char(']');
            end_line();
        }
    } else if (same_text(mode, text_from("exit"))) {
        stop_program(number_argument(2));
    } else if (same_text(mode, text_from("error"))) {
        runtime_error(static_cast<uint16_t>(number_argument(2)), reinterpret_cast<const void*>(&run_script));
    } else if (same_text(mode, text_from("lines"))) {
        for (int32_t i = 1; i <= number_argument(2); ++i) {
            write_text("line ");
            write_int(i);
            end_line();
            require_io_ok();
        }
    } else if (same_text(mode, text_from("strict"))) {
        open_input(input, arg(2));
        require_io_ok();
        write_int(read_int(input));
        require_io_ok();
        end_line();
    }
    stop_program(0);
}

} // namespace rtprobe
