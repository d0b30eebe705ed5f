#include "captured_run.h"

#include <cstring>

#include "protected_run.h"

namespace {

// A cell order with a warning on every move writes a few hundred kilobytes.
constexpr int capture_size = 1 << 20;
uint8_t capture_table[capture_size];

// Line starts; lines beyond the table are folded into the last one.
constexpr int max_lines = 1 << 15;
int line_starts[max_lines + 1];
int line_count;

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

const Host capture_host = {capture_write, false};

int file_count;
const Text* checker_files;
constexpr uint16_t returned_code = 255;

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

void choose_checker_files(int count, const Text* files) {
    file_count = count;
    checker_files = files;
}

uint16_t run_captured(void (*run)()) {
    captured_size = 0;
    captured_dropped = 0;
    const ProgramEnd end = run_protected(run, file_count, checker_files, &capture_host);
    split_lines();
    // An entry that came back gives no verdict, which no checker's does.
    return end.kind == EndKind::returned ? returned_code : end.code;
}

int captured_line_count() { return line_count; }

int captured_line_start(int line) { return line_starts[line]; }

bool captured_line_ended(int line) {
    const int next = line_starts[line + 1];
    return next >= 2 && next - 2 >= line_starts[line] && capture_table[next - 2] == '\r' && capture_table[next - 1] == '\n';
}

int captured_line_end(int line) { return captured_line_ended(line) ? line_starts[line + 1] - 2 : line_starts[line + 1]; }
