#include "front_end.h"

#include <cstring>

#include "arguments.h"
#include "host.h"
#include "output.h"
#include "platform.h"

namespace {

Text kit_arguments[3];

uint16_t capture_write(const uint8_t* bytes, int size, int* accepted) {
    capture_bytes(bytes, size);
    *accepted = size;
    return 0;
}

// Whether the output holds a runtime-error report: no line of a verdict
// starts the way the report does.
bool report_written() {
    static const char start[] = "Runtime error ";
    const int length = static_cast<int>(sizeof start - 1);
    int position = 0;
    Line line;
    while (next_line(&position, &line))
        if (line.length >= length && memcmp(line.bytes, start, length) == 0) return true;
    return false;
}

// Reached by every end of the checker, the fault handler's included.
[[noreturn]] void capture_end(uint16_t exit_code) {
    // A fault while the messages are written ends as the kit's programs end.
    host_take_over(nullptr);
    settle_capture();
    // Exit code 1 is a rejection, unless it is the number of a runtime
    // error (an error code that a platform passes on).
    Outcome outcome = exit_code == 0                        ? Outcome::accepted
                      : exit_code == 1 && !report_written() ? Outcome::rejected
                                                            : Outcome::fault;
    finish_front_end(outcome, exit_code);
}

const Host capture_host = {capture_write, capture_end, false};

void put_line(Sink* sink, const Line& line, Charset charset, LineEnds ends, bool first) {
    if (ends == LineEnds::between && !first) sink_end_line(sink);
    sink_bytes(sink, line.bytes, line.length, charset);
    if (ends == LineEnds::after_each) sink_end_line(sink);
}

int saved_argc;
char** saved_argv;

} // namespace

int system_arg_count() { return platform_arg_count(); }

Text system_arg(int index) { return platform_arg(index); }

void run_checker(const Text& input, const Text& model, const Text& output) {
    kit_arguments[0] = input;
    kit_arguments[1] = kit_file_count == 3 ? model : output;
    kit_arguments[2] = output;
    supply_arguments(kit_file_count, kit_arguments);
    host_take_over(&capture_host);
    kit_main(saved_argc, saved_argv);
    // The checkers end through stop_program; a plain return is the normal end.
    capture_end(0);
}

void refuse_arguments(const char* roles) {
    host_take_over(&capture_host);
    write_text("Kasutamine: ");
    write_text(arg(0));
    write_text(roles);
    end_line();
    host_take_over(nullptr);
    settle_capture();
    finish_front_end(Outcome::fault, 1);
}

void put_all_lines(Sink* sink, Charset charset, LineEnds ends) {
    int position = 0;
    bool first = true;
    Line line;
    while (next_line(&position, &line)) {
        put_line(sink, line, charset, ends, first);
        first = false;
    }
}

void put_verdict_first(Sink* sink, Charset charset, LineEnds ends) {
    int last = last_line_start();
    int position = last;
    Line line;
    if (next_line(&position, &line)) put_line(sink, line, charset, ends, true);
    position = 0;
    while (position < last && next_line(&position, &line)) put_line(sink, line, charset, ends, false);
}

void put_lines_after(Sink* sink, const char* prefix, Charset charset) {
    sink_text(sink, prefix, charset);
    int position = 0;
    Line line;
    if (!next_line(&position, &line)) sink_end_line(sink);
    else {
        sink_line(sink, line, charset);
        while (next_line(&position, &line)) sink_line(sink, line, charset);
    }
}

uint8_t fault_exit_code(uint16_t kit_code, int verdict_a, int verdict_b) {
    if (kit_code == 0 || kit_code > 255 || kit_code == verdict_a || kit_code == verdict_b) return 255;
    return static_cast<uint8_t>(kit_code);
}

void report_unwritten(const Text& name) {
    static Sink sink;
    sink_start(&sink, platform_standard_error());
    sink_text(&sink, "Viga faili ", Charset::utf8);
    sink_bytes(&sink, name.bytes, name.length, Charset::utf8);
    sink_text(&sink, " kirjutamisel", Charset::utf8);
    sink_end_line(&sink);
    put_all_lines(&sink, Charset::utf8);
    sink_finish(&sink);
}

int main(int argc, char** argv) {
    saved_argc = argc;
    saved_argv = argv;
    platform_start(argc, argv);
    start_front_end();
}
