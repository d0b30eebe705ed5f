// parse_int: whole-text conversion at widths 1, 2 and 4, with the position
// of the byte that failed.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "input_fixture.h"

namespace {

// error_position counts bytes from 1 over the whole text, leading blanks and sign included, and 0
// means success. Each failing case also expects value 0, so a partly converted number must not
// come back.
struct ParseCase {
    int width;
    std::string text;
    int32_t value;
    int error_position;
};

// GoogleTest finds this overload by argument type. PrintToString escapes control bytes, so cases
// with tabs or NUL stay readable in a failure message.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "width " << c.width << " " << ::testing::PrintToString(c.text);
}

class ParseInt : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt, GivesValueAndErrorPosition) {
    const ParseCase& c = GetParam();
    ParsedInt parsed = parse_int(c.width, text_of(c.text));
    EXPECT_EQ(parsed.value, c.value);
    EXPECT_EQ(parsed.error_position, c.error_position);
}

const std::string ones_32(32, '1');

// The failing byte is the digit that leaves the 32-bit range, not the end of the text: in
// "99999999999" nine digits still fit, the tenth does not, hence 10. A sign shifts this by one.
// Decimal values are not cut to the width, so 200 stays 200 at width 1.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseInt, ::testing::Values(
    ParseCase{4, "0", 0, 0},
    ParseCase{4, "2147483647", INT_MAX, 0},
    ParseCase{4, "2147483648", 0, 10},
    ParseCase{4, "99999999999", 0, 10},
    ParseCase{4, "-2147483648", INT_MIN, 0},
    ParseCase{4, "-2147483649", 0, 11},
    ParseCase{4, "000000000000000000000000000042", 42, 0},
    ParseCase{4, "+7", 7, 0},
    ParseCase{4, "-0", 0, 0},
    ParseCase{2, "40000", 40000, 0},
    ParseCase{1, "200", 200, 0},
    ParseCase{1, "-200", -200, 0}));

// Non-decimal digits may fill all 32 bits, and "-" then negates the wrapped value: $FFFFFFFF is
// -1, so -$FFFFFFFF is 1. Leading zeros do not use up digits, but a ninth significant hex digit
// fails, at position 10 because "$" counts.
INSTANTIATE_TEST_SUITE_P(Prefixes, ParseInt, ::testing::Values(
    ParseCase{4, "$1F", 31, 0},
    ParseCase{4, "$1f", 31, 0},
    ParseCase{4, "$aBc", 0xABC, 0},
    ParseCase{4, "%101", 5, 0},
    ParseCase{4, "&17", 15, 0},
    ParseCase{4, "-$10", -16, 0},
    ParseCase{4, "+$10", 16, 0},
    ParseCase{4, "$7FFFFFFF", INT_MAX, 0},
    ParseCase{4, "$FFFFFFFF", -1, 0},
    ParseCase{4, "$80000000", INT_MIN, 0},
    ParseCase{4, "-$80000000", INT_MIN, 0},
    ParseCase{4, "-$FFFFFFFF", 1, 0},
    ParseCase{4, "$100000000", 0, 10},
    ParseCase{4, "%" + ones_32, -1, 0},
    ParseCase{4, "%1" + ones_32, 0, 34},
    ParseCase{4, "&37777777777", -1, 0},
    ParseCase{4, "&40000000000", 0, 12},
    ParseCase{4, "$0000000000FF", 255, 0}));

// Without "-", a non-decimal value is sign-extended from the target width.
INSTANTIATE_TEST_SUITE_P(Widths, ParseInt, ::testing::Values(
    ParseCase{1, "$7F", 127, 0},
    ParseCase{1, "$80", -128, 0},
    ParseCase{1, "$FF", -1, 0},
    ParseCase{1, "%11111111", -1, 0},
    ParseCase{1, "&377", -1, 0},
    ParseCase{1, "-$FF", -255, 0},
    ParseCase{2, "$7FFF", 32767, 0},
    ParseCase{2, "$8000", -32768, 0},
    ParseCase{2, "$FFFF", -1, 0},
    ParseCase{2, "&177777", -1, 0},
    ParseCase{2, "-$FFFF", -65535, 0},
    ParseCase{2, "$FF", 255, 0},
    ParseCase{4, "$FFFF", 65535, 0}));

// Only leading spaces and tabs are passed over; a line end there, or a blank after the sign,
// prefix or digits, is itself the failing byte.
INSTANTIATE_TEST_SUITE_P(Blanks, ParseInt, ::testing::Values(
    ParseCase{2, " 12", 12, 0},
    ParseCase{4, "\t \t-5", -5, 0},
    ParseCase{2, "12 ", 0, 3},
    ParseCase{4, "1 2", 0, 2},
    ParseCase{4, "\n5", 0, 1},
    ParseCase{4, "\r5", 0, 1},
    ParseCase{4, "- 5", 0, 2},
    ParseCase{4, "$ 5", 0, 2}));

// When the text ends before a digit, the position is one past its last byte: 1 for "", 4 for three
// blanks. The explicit length in the last case keeps the NUL inside the string.
INSTANTIATE_TEST_SUITE_P(Errors, ParseInt, ::testing::Values(
    ParseCase{2, "", 0, 1},
    ParseCase{4, "   ", 0, 4},
    ParseCase{2, "-", 0, 2},
    ParseCase{4, "+", 0, 2},
    ParseCase{4, "$", 0, 2},
    ParseCase{4, " -%", 0, 4},
    ParseCase{4, "+-7", 0, 2},
    ParseCase{4, "--7", 0, 2},
    ParseCase{4, "$-1", 0, 2},
    ParseCase{4, "$$1", 0, 2},
    ParseCase{4, "1a", 0, 2},
    ParseCase{4, "%102", 0, 4},
    ParseCase{4, "&8", 0, 2},
    ParseCase{4, "$G", 0, 2},
    ParseCase{4, "0x10", 0, 2},
    ParseCase{4, "5\x1a", 0, 2},
    ParseCase{4, std::string("1\0" "2", 3), 0, 2}));

} // namespace
