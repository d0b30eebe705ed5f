#include "write_real.h"

#include <cmath>
#include <cstdint>

#include "io_status.h"
#include "output.h"

namespace {

constexpr int max_decimals = 64;
// The largest long double has 4933 digits before the point.
constexpr int max_digits = 4940 + max_decimals;
// From here on a long double has no fraction left to round.
constexpr long double no_fraction_from = 18446744073709551616.0L; // 2 to the 64th

uint8_t digits[max_digits]; // last digit first

void write_spaces(int count) {
    for (int k = 0; k < count; ++k) write_char(' ');
}

// Infinities and NaN have no digits; they are named instead.
void write_special(long double value, int width) {
    const char* name = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    write_text(name, width);
}

// Puts the digits of a whole number into `digits`, at least `minimum` of
// them (leading zeros to fill); returns their count.
int whole_digits(long double whole, int minimum) {
    int count = 0;
    do {
        long double digit = std::fmod(whole, 10.0L);
        digits[count++] = static_cast<uint8_t>('0' + static_cast<int>(digit));
        // Stays a whole number even where the quotient is not exact.
        whole = std::floor((whole - digit) / 10);
    } while ((whole >= 1 || count < minimum) && count < max_digits);
    return count;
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
    long double magnitude = std::fabs(value);

    // Adding half a unit of the last place and cutting is done on the value
    // scaled to whole units of that place: for a double with two decimals
    // the scaling is exact, so halves really go upward.
    int count;
    int missing_decimals = 0; // zeros that a value past the rounding range ends in
    if (magnitude < no_fraction_from) {
        long double scale = 1;
        for (int k = 0; k < decimals; ++k) scale *= 10;
        count = whole_digits(std::floor(magnitude * scale + 0.5L), decimals + 1);
    } else {
        count = whole_digits(magnitude, 1);
        missing_decimals = decimals;
    }
    int integer_count = count - decimals + missing_decimals;

    int length = (negative ? 1 : 0) + integer_count + (decimals > 0 ? 1 + decimals : 0);
    write_spaces(width - length);
    if (negative) write_char('-');
    int k = count - 1;
    for (int n = 0; n < integer_count; ++n) write_char(digits[k--]);
    if (decimals > 0) write_char('.');
    for (int n = 0; n < decimals; ++n) write_char(n < decimals - missing_decimals ? digits[k--] : '0');
}
