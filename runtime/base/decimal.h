// A number in plain decimal, for every place that writes one.
#pragma once
#include <cstdint>

// Room for the longest: "-9223372036854775808".
constexpr int max_decimal_length = 20;

// Writes the digits of `value`, after a minus sign when it is negative, so
// that they end right before `end`; returns how many bytes that took. The
// digits come last first, so no length is needed beforehand.
inline int put_decimal(int64_t value, uint8_t* end) {
    // The magnitude in unsigned arithmetic, so the lowest value needs no
    // special case.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint8_t* at = end;
    do {
        *--at = static_cast<uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--at = '-';
    return static_cast<int>(end - at);
}
