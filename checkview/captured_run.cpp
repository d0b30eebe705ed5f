#include "captured_run.h"

#include <csetjmp>
#include <cstring>

#include "host.h"
#include "text_input.h"

namespace {

// A cell order with a warning on every move writes a few hundred kilobytes.
constexpr int capture_size = 1 << 20;
uint8_t capture_table[capture_size];

// Line starts; lines beyond the table are folded into the last one.
constexpr int max_lines = 1 << 15;
int line_starts[max_lines + 1];
int line_count;

// The way back from the checker's end to run_captured. On Windows longjmp
// unwinds frame by frame through the system's tables, which then must
// cover every frame in between, the fault handler's included; the
// compiler's own jump only restores the registers, which is all that is
// needed here.
#ifdef _WIN32
void* back_to_run[5];
#define mark_return_place() __builtin_setjmp(back_to_run)
#define return_to_run() __builtin_longjmp(back_to_run, 1)
#else
jmp_buf back_to_run;
#define mark_return_place() setjmp(back_to_run)
#define return_to_run() longjmp(back_to_run, 1)
#endif
uint16_t exit_code;

uint16_t capture_write(const uint8_t* bytes, int size, int* accepted) {
    const int room = capture_size - captured_size;
    const int kept = size < room ? size : room;
    memcpy(capture_table + captured_size, bytes, static_cast<size_t>(kept));
    captured_size += kept;
    captured_dropped += size - kept;
    // Everything counts as taken: the checker must go on as it would.
    *accepted = size;
    return 0;
}

[[noreturn]] void capture_end(ProgramEnd end) {
    exit_code = end.code;
    return_to_run();
}

const Host capture_host = {capture_write, capture_end, false};

void split_lines() {
    line_count = 0;
    int start = 0;
    for (int i = 0; i + 1 < captured_size; ++i) {
        if (capture_table[i] == '\r' && capture_table[i + 1] == '\n' && line_count < max_lines) {
            line_starts[line_count++] = start;
            start = i + 2;
            ++i;
        }
    }
    if (start < captured_size) line_starts[line_count++] = start;
    line_starts[line_count] = captured_size;
}

} // namespace

const uint8_t* const captured = capture_table;
int captured_size;
int64_t captured_dropped;

uint16_t run_captured(void (*run)()) {
    captured_size = 0;
    captured_dropped = 0;
    exit_code = 0;
    host_take_over(&capture_host);
    if (mark_return_place() == 0) {
        run();
        // An entry that came back ends like a main that returns.
        host_end({EndKind::returned, 0});
    }
    host_take_over(nullptr);
    close_inputs_left_open();
    split_lines();
    return exit_code;
}

int captured_line_count() { return line_count; }

int captured_line_start(int line) { return line_starts[line]; }

bool captured_line_ended(int line) {
    const int next = line_starts[line + 1];
    return next >= 2 && next - 2 >= line_starts[line] && capture_table[next - 2] == '\r' && capture_table[next - 1] == '\n';
}

int captured_line_end(int line) { return captured_line_ended(line) ? line_starts[line + 1] - 2 : line_starts[line + 1]; }
