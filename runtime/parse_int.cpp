#include "parse_int.h"

namespace {

int digit_worth(uint8_t byte) {
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    return 99; // no digit in any base
}

// One to nine decimal digits and nothing else.
inline bool short_decimal(const uint8_t* bytes, int length, uint32_t* value) {
    if (length < 1 || length > 9) return false;
    uint32_t sum = 0;
    for (int at = 0; at < length; ++at) {
        uint32_t digit = static_cast<uint32_t>(bytes[at] - '0');
        if (digit > 9) return false;
        sum = sum * 10 + digit;
    }
    *value = sum;
    return true;
}

} // namespace

ParsedInt parse_int(int width, const Text& text) { return parse_int_bytes(width, text.bytes, text.length); }

ParsedInt parse_int_bytes(int width, const uint8_t* bytes, int length) {
    // A sign and up to nine decimal digits, the usual token, cannot overflow.
    uint32_t value;
    if (short_decimal(bytes, length, &value)) return {static_cast<int32_t>(value), 0};
    if (length > 1 && (bytes[0] == '-' || bytes[0] == '+') && short_decimal(bytes + 1, length - 1, &value))
        return {bytes[0] == '-' ? -static_cast<int32_t>(value) : static_cast<int32_t>(value), 0};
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
    if (at >= length) return {0, length + 1};
    // The largest magnitude each form may reach.
    uint64_t limit = base != 10 ? 4294967295u : negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    for (; at < length; ++at) {
        uint32_t digit = static_cast<uint32_t>(digit_worth(bytes[at]));
        if (digit >= base) return {0, at + 1};
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return {0, at + 1};
    }
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative) return {static_cast<int32_t>(0u - bits), 0};
    if (base != 10) {
        if (width == 1) return {static_cast<int8_t>(bits & 0xFF), 0};
        if (width == 2) return {static_cast<int16_t>(bits & 0xFFFF), 0};
    }
    return {static_cast<int32_t>(bits), 0};
}
