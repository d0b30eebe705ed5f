/*
 * Decides from isatty and the locale variables whether a descriptor wants UTF-8, and converts
 * code-page-850 bytes for it a bufferful at a time. No state is kept between calls, so after a
 * write that ended early the source count is worked out again from the same bytes.
 */
#include "terminal_text.h"

#include <cstdlib>
#include <unistd.h>

#include "code_page_850.h"

namespace {

// Only `b` is folded, so `a` must be lower case. A shorter `a` stops the loop at its NUL.
bool same_letters(const char* a, const char* b, const char* b_end) {
    for (; b != b_end; ++a, ++b) {
        char c = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (*a != c) return false;
    }
    return *a == 0;
}

// The codeset of a locale name: "language_TERRITORY.codeset@modifier".
bool names_utf8(const char* locale) {
    const char* dot = locale;
    while (*dot != 0 && *dot != '.') ++dot;
    if (*dot == 0) return false;
    const char* start = dot + 1;
    const char* end = start;
    while (*end != 0 && *end != '@') ++end;
    return same_letters("utf-8", start, end) || same_letters("utf8", start, end);
}

int utf8_length(uint8_t byte) {
    const uint16_t point = code_page_850[byte];
    return point < 0x80 ? 1 : point < 0x800 ? 2 : 3;
}

} // namespace

bool is_utf8_terminal(int fd) {
    if (isatty(fd) != 1) return false;
    static const char* const names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
        const char* value = getenv(name);
        // The first non-empty variable settles it: LC_ALL=C gives false even when LANG names
        // UTF-8.
        if (value != nullptr && value[0] != 0) return names_utf8(value);
    }
    return false;
}

int terminal_text_convert(const uint8_t* bytes, int size, uint8_t* out, int room, int* taken) {
    int length = 0;
    int i = 0;
    while (i < size && length + 3 <= room) length += utf8_of_code_page_850(bytes[i++], out + length);
    *taken = i;
    return length;
}

int terminal_text_taken(const uint8_t* bytes, int written) {
    int i = 0;
    // With two 2-byte characters and 3 bytes written, length goes 2, 4 and the result is 2.
    for (int length = 0; length < written; ++i) length += utf8_length(bytes[i]);
    return i;
}
