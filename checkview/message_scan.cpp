/*
 * Parses captured lines by moving a cursor: scan_line makes one over the captured bytes without
 * copying them, and scan_text and scan_int step past a piece only when it matches, so calls
 * chained with && can read a whole message.
 */
#include "message_scan.h"

#include <cstring>

#include "captured_run.h"

MessageScan scan_line(int line) {
    const int start = captured_line_start(line);
    return MessageScan{captured + start, captured_line_end(line) - start};
}

bool scan_text(MessageScan& scan, const char* text) {
    const int length = static_cast<int>(strlen(text));
    if (length > scan.left || memcmp(scan.at, text, static_cast<size_t>(length)) != 0) return false;
    scan.at += length;
    scan.left -= length;
    return true;
}

bool scan_int(MessageScan& scan, int32_t& value) {
    int i = 0;
    const bool negative = scan.left > 0 && scan.at[0] == '-';
    if (negative) ++i;
    int64_t magnitude = 0;
    const int first_digit = i;
    // Stopping at eleven digits keeps magnitude from overflowing int64_t before the range test
    // below, which refuses 2147483648 and takes -2147483648.
    while (i < scan.left && scan.at[i] >= '0' && scan.at[i] <= '9' && i - first_digit < 11) {
        magnitude = magnitude * 10 + (scan.at[i] - '0');
        ++i;
    }
    if (i == first_digit) return false;
    const int64_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value < INT32_MIN || signed_value > INT32_MAX) return false;
    value = static_cast<int32_t>(signed_value);
    scan.at += i;
    scan.left -= i;
    return true;
}

bool scan_done(const MessageScan& scan) { return scan.left == 0; }

int find_line(const char* text) {
    for (int line = 0; line < captured_line_count(); ++line) {
        MessageScan scan = scan_line(line);
        if (scan_text(scan, text)) return line;
    }
    return -1;
}
