/*
 * Builds and compares length-counted texts; bytes past the length stay unset, so the comparison
 * never looks at them.
 */
#include "text.h"

#include <cstring>

Text text_from(const char* s) {
    Text text;
    size_t length = strlen(s);
    text.length = static_cast<uint8_t>(length > max_text_length ? max_text_length : length);
    memcpy(text.bytes, s, text.length);
    return text;
}

bool same_text(const Text& a, const Text& b) {
    return a.length == b.length && memcmp(a.bytes, b.bytes, a.length) == 0;
}
