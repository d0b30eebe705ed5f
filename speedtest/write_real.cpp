#include "write_real.h"

#include <cmath>
#include <cstdint>

#include "io_status.h"
#include "output.h"

namespace {

constexpr int max_decimals = 64;
// The largest long double has 4933 digits before the point.
constexpr int max_integer_digits = 4940;

uint8_t integer_digits[max_integer_digits]; // last digit first
uint8_t decimal_digits[max_decimals];

void write_spaces(int count) {
    for (int k = 0; k < count; ++k) write_char(' ');
}

// Infinities and NaN have no digits; they are named instead.
void write_special(long double value, int width) {
    const char* name = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    write_text(name, width);
}

} // namespace

void write_real(long double value, int width, int decimals) {
    if (pending_io_status() != 0) return;
    if (!std::isfinite(value)) {
        write_special(value, width);
        return;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > max_decimals) decimals = max_decimals;
    bool negative = value < 0;
    long double half = 0.5L;
    for (int k = 0; k < decimals; ++k) half /= 10;
    long double rounded = std::fabs(value) + half;
    long double whole = std::floor(rounded);
    long double fraction = rounded - whole;

    int integer_count = 0;
    do {
        long double digit = std::fmod(whole, 10.0L);
        integer_digits[integer_count++] = static_cast<uint8_t>('0' + static_cast<int>(digit));
        // Stays a whole number even where the quotient is not exact.
        whole = std::floor((whole - digit) / 10);
    } while (whole >= 1 && integer_count < max_integer_digits);

    for (int k = 0; k < decimals; ++k) {
        fraction *= 10;
        long double digit = std::floor(fraction);
        if (digit > 9) digit = 9;
        fraction -= digit;
        decimal_digits[k] = static_cast<uint8_t>('0' + static_cast<int>(digit));
    }

    int length = (negative ? 1 : 0) + integer_count + (decimals > 0 ? 1 + decimals : 0);
    write_spaces(width - length);
    if (negative) write_char('-');
    for (int k = integer_count - 1; k >= 0; --k) write_char(integer_digits[k]);
    if (decimals > 0) write_char('.');
    for (int k = 0; k < decimals; ++k) write_char(decimal_digits[k]);
}
