#include "captured_output.h"

#include <cstring>

#include "decimal.h"

namespace {

// Far more than any run of the kit's checkers writes: their longest output
// is one warning line per move of the cell task, about 350 KB at most.
constexpr int head_room = 1 << 20;
// The end of the output always stays whole: the verdict line, or the whole
// runtime-error report.
constexpr int tail_room = 1 << 16;
constexpr int note_room = 64;

uint8_t head[head_room];
int head_used;
uint8_t tail[tail_room];
int64_t tail_total;  // every byte that went to the tail, the lost ones included
int64_t lost_lines;  // line ends overwritten in the tail

uint8_t settled[head_room + note_room + tail_room];
int settled_length;

void append(const uint8_t* bytes, int size) {
    memcpy(settled + settled_length, bytes, static_cast<size_t>(size));
    settled_length += size;
}

void append_number(int64_t value) {
    uint8_t digits[max_decimal_length];
    const int n = put_decimal(value, digits + sizeof digits);
    append(digits + sizeof digits - n, n);
}

void append_text(const char* text) { append(reinterpret_cast<const uint8_t*>(text), static_cast<int>(strlen(text))); }

} // namespace

void capture_bytes(const uint8_t* bytes, int size) {
    int to_head = head_room - head_used;
    if (to_head > size) to_head = size;
    if (to_head > 0) {
        memcpy(head + head_used, bytes, static_cast<size_t>(to_head));
        head_used += to_head;
    }
    for (int i = to_head; i < size; ++i) {
        uint8_t& slot = tail[tail_total % tail_room];
        if (tail_total >= tail_room && slot == '\n') ++lost_lines;
        slot = bytes[i];
        ++tail_total;
    }
}

void settle_capture() {
    settled_length = 0;
    if (tail_total <= tail_room) {
        append(head, head_used);
        append(tail, static_cast<int>(tail_total));
        return;
    }
    // The head up to its last whole line, then the note, then the tail from
    // its first whole line on.
    int head_end = head_used;
    while (head_end > 0 && head[head_end - 1] != '\n') --head_end;
    append(head, head_end);
    int start = static_cast<int>(tail_total % tail_room);
    int skipped = 0;
    while (skipped < tail_room && tail[(start + skipped) % tail_room] != '\n') ++skipped;
    int64_t left_out = lost_lines + (skipped < tail_room ? 1 : 0);
    if (skipped < tail_room) ++skipped;
    // "... N rida jäeti välja" (N lines left out), in the kit's code page.
    append_text("... ");
    append_number(left_out);
    append_text(" rida j\x84" "eti v\x84" "lja\r\n");
    for (int i = skipped; i < tail_room; ++i) settled[settled_length++] = tail[(start + i) % tail_room];
}

bool next_line(int* position, Line* line) {
    int at = *position;
    if (at >= settled_length) return false;
    int end = at;
    while (end < settled_length && settled[end] != '\n') ++end;
    int length = end - at;
    if (end < settled_length && length > 0 && settled[end - 1] == '\r') --length;
    *line = {settled + at, length};
    *position = end < settled_length ? end + 1 : end;
    return true;
}

int last_line_start() {
    int end = settled_length;
    if (end > 0 && settled[end - 1] == '\n') --end;
    int start = end;
    while (start > 0 && settled[start - 1] != '\n') --start;
    return start;
}
