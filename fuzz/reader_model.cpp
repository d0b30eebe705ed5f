/*
 * Steps a position through a file held in memory and gathers output in a buffer that flush empties
 * into a bounded sink. One status governs both: the first error stays until take_status fetches
 * and clears it. Until then reads give 0 or empty text, the seeks give true and written bytes are
 * dropped. Number text goes through model_parse_int, which reports an error as a position and
 * leaves it to read_int to set the status.
 */
#include "reader_model.h"

namespace {

bool token_blank(uint8_t b) { return b == 9 || b == 10 || b == 13 || b == 32; }

int worth(uint8_t b) {
    if (b >= '0' && b <= '9') return b - '0';
    if (b >= 'a' && b <= 'f') return b - 'a' + 10;
    if (b >= 'A' && b <= 'F') return b - 'A' + 10;
    // Above every base, so the one test `digit >= base` refuses letters and signs as well as
    // digits too large for the base.
    return 100;
}

} // namespace

// An error position of 0 means success, otherwise it counts from 1: "12x" gives 3. When the digits
// are missing, as in "-" or "$", it is length + 1.
ModelInt model_parse_int(int width, const uint8_t* bytes, int length) {
    int i = 0;
    while (i < length && (bytes[i] == 32 || bytes[i] == 9)) i++;
    bool minus = false;
    if (i < length && bytes[i] == '-') {
        minus = true;
        i++;
    } else if (i < length && bytes[i] == '+') {
        i++;
    }
    int base = 10;
    if (i < length && bytes[i] == '$') base = 16;
    if (i < length && bytes[i] == '%') base = 2;
    if (i < length && bytes[i] == '&') base = 8;
    if (base != 10) i++;
    if (i >= length) return {0, length + 1};
    // Decimal values must fit 32 signed bits, so "-2147483648" passes but "2147483648" fails at
    // position 10. With a base mark all 32 bits may be used.
    unsigned __int128 limit = base != 10 ? 4294967295u : minus ? 2147483648u : 2147483647u;
    unsigned __int128 magnitude = 0;
    for (; i < length; i++) {
        int digit = worth(bytes[i]);
        if (digit >= base) return {0, i + 1};
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return {0, i + 1};
    }
    int64_t value = static_cast<int64_t>(magnitude);
    if (minus) value = -value;
    else if (base != 10) {
        // An unsigned number with a base mark is read as a bit pattern of the width: "$FF" gives
        // 255 - 256 = -1 at width 1 and stays 255 at width 2.
        int64_t span = width == 1 ? 256 : width == 2 ? 65536 : 4294967296LL;
        value %= span;
        if (value >= span / 2) value -= span;
    }
    // A decimal value is never reduced to the width.
    return {static_cast<int32_t>(value), 0};
}

void ReaderModel::open_data() {
    open = false;
    position = 0;
    // With an error pending the file stays closed, though the position has gone back to 0.
    if (status != 0) return;
    open = true;
}

void ReaderModel::open_missing() {
    open = false;
    position = 0;
    set_status(2);
}

void ReaderModel::close() {
    if (status != 0) return;
    if (!open) {
        set_status(103);
        return;
    }
    open = false;
}

uint16_t ReaderModel::take_status() {
    uint16_t code = status;
    status = 0;
    return code;
}

int32_t ReaderModel::read_int() {
    if (status != 0) return 0;
    if (!open) {
        set_status(103);
        return 0;
    }
    // Tested before the blanks are skipped: a read that starts at the very end is error 106, while
    // one that finds only blanks up to the end gives 0 without an error.
    if (position == length) {
        set_status(106);
        return 0;
    }
    while (position < length && token_blank(data[position])) position++;
    if (position == length) return 0;
    // A token is cut after 255 bytes, and the next read goes on with its remainder. The position
    // has passed the token even when it turns out to be bad.
    int start = position;
    while (position < length && position - start < 255 && !token_blank(data[position])) position++;
    ModelInt parsed = model_parse_int(4, data + start, position - start);
    if (parsed.error_position != 0) {
        set_status(106);
        return 0;
    }
    return parsed.value;
}

void ReaderModel::skip_line() {
    if (status != 0) return;
    if (!open) {
        set_status(103);
        return;
    }
    while (position < length) {
        uint8_t b = data[position++];
        if (b == 10) return;
        // CR LF counts as one line end, and a lone CR or LF as one too.
        if (b == 13) {
            if (position < length && data[position] == 10) position++;
            return;
        }
    }
}

bool ReaderModel::seek_eof() {
    // True on an error, so that a loop reading until the end stops.
    if (status != 0) return true;
    if (!open) {
        set_status(103);
        return true;
    }
    int at = position;
    while (at < length && token_blank(data[at])) at++;
    // Byte 26 counts as the end of the file wherever it follows the blanks.
    bool result = at == length || data[at] == 26;
    // Otherwise the blanks stay unread, and a following read_text still gets them.
    if (consuming_look_ahead) position = at;
    return result;
}

ModelText ReaderModel::read_text(int max_length) {
    ModelText text{};
    if (status != 0) return text;
    if (!open) {
        set_status(103);
        return text;
    }
    if (max_length > 255) max_length = 255;
    // The line end is left in place, so further calls give empty text until skip_line passes it.
    while (text.length < max_length && position < length && data[position] != 10 && data[position] != 13)
        text.bytes[text.length++] = data[position++];
    return text;
}

bool ReaderModel::seek_eoln() {
    if (status != 0) return true;
    if (!open) {
        set_status(103);
        return true;
    }
    while (position < length && (data[position] == 32 || data[position] == 9)) position++;
    return position == length || data[position] == 10 || data[position] == 13 || data[position] == 26;
}

// Takes what the sink has room for and sets 101 if bytes are left over; the buffer is emptied
// either way. `capacity` must not exceed the size of `sink`.
void ReaderModel::flush() {
    int room = capacity - sunk;
    int n = buffered_count < room ? buffered_count : room;
    for (int i = 0; i < n; i++) sink[sunk + i] = buffered[i];
    sunk += n;
    if (n < buffered_count) set_status(101);
    buffered_count = 0;
}

void ReaderModel::write_bytes(const uint8_t* bytes, int count) {
    if (status != 0) return;
    for (int i = 0; i < count; i++) {
        // A full buffer is flushed when one more byte arrives, so exactly 256 bytes still wait.
        if (buffered_count == 256) {
            flush();
            if (status != 0) return;
        }
        buffered[buffered_count++] = bytes[i];
    }
}

void ReaderModel::write_int(int32_t value) {
    uint8_t digits[12];
    int n = 0;
    // In 64 bits -2147483648 can be negated. Its 11 characters fit `digits`, which is filled from
    // the back.
    int64_t v = value;
    bool minus = v < 0;
    if (minus) v = -v;
    do {
        digits[11 - n++] = static_cast<uint8_t>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (minus) digits[11 - n++] = '-';
    write_bytes(digits + 12 - n, n);
}

void ReaderModel::end_line() {
    if (status != 0) return;
    const uint8_t crlf[2] = {13, 10};
    write_bytes(crlf, 2);
    // If the buffer ran over within the CR LF and the sink was full, the error stands and nothing
    // more is flushed.
    if (status != 0) return;
    flush();
}
