/*
 * Reads a file held in memory from front to back, each successful read moving `at` past what it
 * took. Callers follow the order of the task's format and can test `ok` once at the end, since a
 * failure sticks.
 */
#include "exact_layout.h"

int32_t ExactLayout::number(const Quantity& quantity) {
    if (!ok) return 0;
    const bool minus = at < length && data[at] == '-';
    int k = at + (minus ? 1 : 0);
    const int first_digit = k;
    int64_t value = 0;
    // Stopping at eleven digits keeps value far inside int64_t, yet is enough to break the
    // ten-digit limit below.
    while (k < length && data[k] >= '0' && data[k] <= '9' && k - first_digit < 11) {
        value = value * 10 + (data[k] - '0');
        k++;
    }
    const int digits = k - first_digit;
    // No digit, a leading zero, "-0", more than ten digits, or a byte other
    // than a digit before the separator: not a plain number.
    const bool plain = digits >= 1 && digits <= 10 && !(data[first_digit] == '0' && (digits > 1 || minus));
    // The separator stays unread, for space() or end_of_line() to take.
    const bool ends_here = k == length || data[k] == ' ' || data[k] == 10 || data[k] == 13;
    if (minus) value = -value;
    if (!plain || !ends_here || value < quantity.low || value > quantity.high) {
        ok = false;
        return 0;
    }
    at = k;
    return static_cast<int32_t>(value);
}

void ExactLayout::space() {
    if (!ok) return;
    if (at < length && data[at] == ' ') at++;
    else ok = false;
}

void ExactLayout::end_of_line() {
    if (!ok) return;
    int kind = 0;
    if (at < length && data[at] == 10) kind = 1;
    else if (at + 1 < length && data[at] == 13 && data[at + 1] == 10) kind = 2;
    // The first line end fixes the kind: after an LF (1), a CR LF (2) fails.
    if (kind == 0 || (line_end != 0 && kind != line_end)) {
        ok = false;
        return;
    }
    line_end = kind;
    at += kind;
}

void ExactLayout::name(int& start, int& name_length) {
    start = at;
    name_length = 0;
    if (!ok) return;
    int k = at;
    while (k < length && data[k] != 10 && data[k] != 13) {
        if (data[k] < 32 || data[k] == 127) {
            ok = false;
            return;
        }
        k++;
    }
    const int n = k - at;
    // The length test comes first, so an empty line never reaches data[k - 1].
    if (n < 1 || n > 255 || data[at] == ' ' || data[k - 1] == ' ') {
        ok = false;
        return;
    }
    at = k;
    end_of_line();
    // Set only now, because a lone CR or a missing line end fails just above.
    if (ok) name_length = n;
}

void ExactLayout::end_of_file() {
    if (ok && at != length) ok = false;
}
