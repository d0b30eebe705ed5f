/*
 * Reads a number in one pass: blanks, an optional sign, an optional base prefix, then digits up to
 * the end. The first byte that does not fit, or makes the number too large, stops it with value 0
 * and that byte's position. Trailing blanks fail too.
 */
#include "parse_int.h"

namespace {

int digit_worth(uint8_t byte) {
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    return 99; // no digit in any base
}

} // namespace

ParsedInt parse_int(int width, const Text& text) {
    const uint8_t* const bytes = text.bytes;
    const int length = text.length;
    int at = 0; // 0-based index of the next byte
    while (at < length && (bytes[at] == ' ' || bytes[at] == '\t')) ++at;
    bool negative = false;
    if (at < length && (bytes[at] == '-' || bytes[at] == '+')) {
        negative = bytes[at] == '-';
        ++at;
    }
    uint32_t base = 10;
    if (at < length) {
        switch (bytes[at]) {
        case '$': base = 16; ++at; break;
        case '%': base = 2; ++at; break;
        case '&': base = 8; ++at; break;
        default: break;
        }
    }
    // No digit at all: the position is one past the text, so "-" gives 2.
    if (at >= length) return {0, length + 1};
    // The largest magnitude each form may reach.
    uint64_t limit = base != 10 ? 4294967295u : negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    for (; at < length; ++at) {
        uint32_t digit = static_cast<uint32_t>(digit_worth(bytes[at]));
        if (digit >= base) return {0, at + 1};
        // Cannot wrap: the old magnitude is at most 4294967295, and 16 times that plus 15 fits 64
        // bits.
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return {0, at + 1};
    }
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative) return {static_cast<int32_t>(0u - bits), 0};
    if (base != 10) {
        // "$FF" gives -1 at width 1 but 255 at width 2.
        if (width == 1) return {static_cast<int8_t>(bits & 0xFF), 0};
        if (width == 2) return {static_cast<int16_t>(bits & 0xFFFF), 0};
    }
    return {static_cast<int32_t>(bits), 0};
}
