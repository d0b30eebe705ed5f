#include "captured_output.h"

#include <algorithm>
#include <cstring>

#include "decimal.h"

namespace {

// The lines are kept as each differs from the line before: how many bytes
// they share at the start and at the end, and the bytes between. A run of
// warnings that differ in a number (one per move of the cell task, over
// 300 KB as written) takes a few bytes a line.
constexpr int store_room = 96 * 1024;
// Lines up to this length are compared with the next; a longer one is kept
// whole.
constexpr int line_room = 512;
// Past the store's room the end of the output stays, whole from its first
// line end on: the verdict line, or the whole runtime-error report.
constexpr int tail_room = 8 * 1024;

// A record: shared start (a byte), shared end (a byte), then the length of
// the bytes between, times 2, plus 1 when a line end closed the line, in
// 7-bit groups, lowest first; then those bytes.
uint8_t store[store_room];
int store_used;
int last_record_start = -1;
// A line too long to compare, going straight into the store: where its
// record and its bytes start, or -1.
int open_record_start = -1;
int open_bytes_start;
constexpr int open_length_size = 3; // room enough for any line in the store

uint8_t current[line_room]; // the line being written, up to its line end
int current_length;
uint8_t previous[line_room];
int previous_length = -1; // -1: none to compare with

// Once the store is full: the last bytes, oldest first from ring_start.
bool in_tail;
uint8_t tail[tail_room];
int ring_start;
int ring_used;
bool ring_dropped; // bytes were overwritten
int64_t lost_lines; // line ends overwritten

// The settled view, after the store: where the tail's lines start, and the
// note that stands for the lines left out.
int view_start;
uint8_t note[64];
int note_length;

int length_size(int value) {
    int size = 1;
    while (value >= 128) {
        value >>= 7;
        ++size;
    }
    return size;
}

void put_length(uint8_t* at, int value, int size) {
    for (int k = 0; k < size; ++k) {
        at[k] = static_cast<uint8_t>((value & 127) | (k + 1 < size ? 128 : 0));
        value >>= 7;
    }
}

void to_tail(uint8_t byte) {
    if (ring_used < tail_room) {
        tail[(ring_start + ring_used++) % tail_room] = byte;
        return;
    }
    if (tail[ring_start] == '\n') ++lost_lines;
    tail[ring_start] = byte;
    ring_start = (ring_start + 1) % tail_room;
    ring_dropped = true;
}

void start_tail() {
    in_tail = true;
    for (int i = 0; i < current_length; ++i) to_tail(current[i]);
    current_length = 0;
}

// The store is full in the middle of a long line: its bytes so far move to
// the tail, and its record goes.
void move_open_line_to_tail() {
    in_tail = true;
    for (int i = open_bytes_start; i < store_used; ++i) to_tail(store[i]);
    store_used = open_record_start;
    open_record_start = -1;
}

void close_open_line(bool ended) {
    const int length = store_used - open_bytes_start;
    put_length(store + open_bytes_start - open_length_size, length * 2 + (ended ? 1 : 0), open_length_size);
}

// The current line grew past line_room: it goes on straight into the store.
void open_long_line() {
    const int needed = 2 + open_length_size + current_length;
    if (needed > store_room - store_used) {
        start_tail();
        return;
    }
    open_record_start = store_used;
    store[store_used++] = 0;
    store[store_used++] = 0;
    store_used += open_length_size;
    open_bytes_start = store_used;
    memcpy(store + store_used, current, static_cast<size_t>(current_length));
    store_used += current_length;
    current_length = 0;
}

// A line end closes the current line: its record, against the line before.
void store_line() {
    int shared_start = 0;
    int shared_end = 0;
    if (previous_length >= 0) {
        const int most = std::min(current_length, previous_length);
        while (shared_start < most && shared_start < 255 && current[shared_start] == previous[shared_start])
            ++shared_start;
        while (shared_end < most - shared_start && shared_end < 255 &&
               current[current_length - 1 - shared_end] == previous[previous_length - 1 - shared_end])
            ++shared_end;
    }
    const int middle = current_length - shared_start - shared_end;
    const int size = length_size(middle * 2 + 1);
    if (2 + size + middle > store_room - store_used) {
        start_tail();
        to_tail('\n');
        return;
    }
    last_record_start = store_used;
    store[store_used++] = static_cast<uint8_t>(shared_start);
    store[store_used++] = static_cast<uint8_t>(shared_end);
    put_length(store + store_used, middle * 2 + 1, size);
    store_used += size;
    memcpy(store + store_used, current + shared_start, static_cast<size_t>(middle));
    store_used += middle;
    memcpy(previous, current, static_cast<size_t>(current_length));
    previous_length = current_length;
    current_length = 0;
}

void capture_byte(uint8_t byte) {
    if (in_tail) {
        to_tail(byte);
        return;
    }
    if (open_record_start >= 0) {
        if (byte == '\n') {
            close_open_line(true);
            last_record_start = open_record_start;
            open_record_start = -1;
            previous_length = -1; // too long to compare with
            return;
        }
        if (store_used == store_room) {
            move_open_line_to_tail();
            to_tail(byte);
            return;
        }
        store[store_used++] = byte;
        return;
    }
    if (byte == '\n') {
        store_line();
        return;
    }
    if (current_length == line_room) open_long_line();
    if (in_tail) to_tail(byte);
    else if (open_record_start >= 0) store[store_used++] = byte;
    else current[current_length++] = byte;
}

// --- reading the settled lines back

// Positions: a record's offset in the store; store_used, the current line
// without its end or the note; beyond that, 1 + an offset in the tail.
int head_end() { return store_used; }

uint8_t decoded[2][line_room];
const uint8_t* last_bytes; // the line last decoded, for the next record
int last_length;
int decoded_next = -1; // the record after it, or -1

void decode_record(int* at, Line* line, bool* ended) {
    const int shared_start = store[*at];
    const int shared_end = store[*at + 1];
    int value = 0;
    int shift = 0;
    int k = *at + 2;
    while (store[k] & 128) {
        value |= (store[k++] & 127) << shift;
        shift += 7;
    }
    value |= store[k++] << shift;
    const int middle = value >> 1;
    *ended = (value & 1) != 0;
    if (shared_start == 0 && shared_end == 0) {
        *line = {store + k, middle};
    } else {
        uint8_t* out = decoded[last_bytes == decoded[0] ? 1 : 0];
        memcpy(out, last_bytes, static_cast<size_t>(shared_start));
        memcpy(out + shared_start, store + k, static_cast<size_t>(middle));
        memcpy(out + shared_start + middle, last_bytes + last_length - shared_end, static_cast<size_t>(shared_end));
        *line = {out, shared_start + middle + shared_end};
    }
    *at = k + middle;
    last_bytes = line->bytes;
    last_length = line->length;
    decoded_next = *at;
}

Line without_line_end(Line line, bool ended) {
    if (ended && line.length > 0 && line.bytes[line.length - 1] == '\r') --line.length;
    return line;
}

void skip_records_to(int position) {
    int at = 0;
    Line line;
    bool ended;
    last_bytes = nullptr;
    last_length = 0;
    while (at < position) decode_record(&at, &line, &ended);
}

// The tail's lines as one run of bytes, from its first whole line on.
int view_length() { return ring_used - view_start; }

} // namespace

void capture_bytes(const uint8_t* bytes, int size) {
    for (int i = 0; i < size; ++i) capture_byte(bytes[i]);
}

void settle_capture() {
    decoded_next = -1;
    note_length = 0;
    view_start = 0;
    if (open_record_start >= 0) close_open_line(false);
    if (!in_tail) return;
    std::rotate(tail, tail + ring_start, tail + tail_room);
    ring_start = 0;
    if (!ring_dropped) return;
    while (view_start < ring_used && tail[view_start] != '\n') ++view_start;
    int64_t left_out = lost_lines;
    if (view_start < ring_used) {
        ++view_start;
        ++left_out;
    }
    // "... N rida jäeti välja" (N lines left out), in the kit's code page.
    static const char before[] = "... ";
    static const char after[] = " rida j\x84" "eti v\x84" "lja";
    memcpy(note, before, sizeof before - 1);
    note_length = sizeof before - 1;
    uint8_t digits[max_decimal_length];
    const int n = put_decimal(left_out, digits + sizeof digits);
    memcpy(note + note_length, digits + sizeof digits - n, static_cast<size_t>(n));
    note_length += n;
    memcpy(note + note_length, after, sizeof after - 1);
    note_length += static_cast<int>(sizeof after - 1);
}

bool next_line(int* position, Line* line) {
    const int at = *position;
    if (at < head_end()) {
        if (at != decoded_next) skip_records_to(at);
        int next = at;
        bool ended;
        decode_record(&next, line, &ended);
        *line = without_line_end(*line, ended);
        *position = next;
        return true;
    }
    if (at == head_end()) {
        *position = at + 1;
        if (!in_tail && current_length > 0) {
            *line = {current, current_length};
            return true;
        }
        if (note_length > 0) {
            *line = {note, note_length};
            return true;
        }
    }
    const int offset = *position - head_end() - 1;
    if (!in_tail || offset >= view_length()) return false;
    const uint8_t* bytes = tail + view_start;
    int end = offset;
    while (end < view_length() && bytes[end] != '\n') ++end;
    *line = without_line_end({bytes + offset, end - offset}, end < view_length());
    *position = head_end() + 1 + (end < view_length() ? end + 1 : end);
    return true;
}

int last_line_start() {
    if (in_tail) {
        const uint8_t* bytes = tail + view_start;
        int end = view_length();
        if (end > 0 && bytes[end - 1] == '\n') --end;
        int start = end;
        while (start > 0 && bytes[start - 1] != '\n') --start;
        if (start == 0 && end == 0 && note_length > 0) return head_end();
        return head_end() + 1 + start;
    }
    if (current_length > 0) return head_end();
    if (open_record_start >= 0) return open_record_start;
    return last_record_start >= 0 ? last_record_start : head_end() + 1;
}
