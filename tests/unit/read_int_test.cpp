// read_int: integer tokens between token blanks, with the status each leaves.
#include "input_fixture.h"

namespace {

using ReadInt = ReadTable;
TEST_P(ReadInt, ReadsTokens) { check_case(); }

INSTANTIATE_TEST_SUITE_P(Tokens, ReadInt, ::testing::Values(
    ReadCase{"12 34", "iie", "12 34 T"},
    ReadCase{"12 34", "iii", "12 34 0!106"},
    ReadCase{"\t\r\n 5\t\n-6\r", "iii", "5 -6 0"},
    ReadCase{"$1F %101 &17 -$10 +7", "iiiii", "31 5 15 -16 7"},
    ReadCase{"$FFFFFFFF 2147483647 -2147483648", "iii", "-1 2147483647 -2147483648"},
    ReadCase{"2147483648 1", "iki", "0!106 k106 1"}));

// Blanks before the end are no fault; no byte at all is.
INSTANTIATE_TEST_SUITE_P(EndOfFile, ReadInt, ::testing::Values(
    ReadCase{"", "i", "0!106"},
    ReadCase{"  \r\n", "iki", "0 k0 0!106"},
    ReadCase{"7", "i", "7"},
    ReadCase{"7", "iki", "7 k0 0!106"},
    ReadCase{"7 ", "iki", "7 k0 0"}));

// A bad token is consumed up to the blank that ends it.
INSTANTIATE_TEST_SUITE_P(BadTokens, ReadInt, ::testing::Values(
    ReadCase{"12abc 7", "iki", "0!106 k106 7"},
    ReadCase{"12abc 7", "iit", "0!106 0!106 []!106"},
    ReadCase{"12abc\nx", "ikt", "0!106 k106 []"},
    ReadCase{"1\x1a 2", "iki", "0!106 k106 2"},
    ReadCase{"\x1a", "i", "0!106"},
    ReadCase{"\x0c" "5 6", "iki", "0!106 k106 6"},
    ReadCase{"5,6 7", "iki", "0!106 k106 7"},
    ReadCase{std::string("5\0" "6 7", 5), "iki", "0!106 k106 7"}));

// The edges of the short path for plain decimal tokens: the digit count,
// the sign, and a token or sign that meets the end of the 256-byte block.
INSTANTIATE_TEST_SUITE_P(ShortTokens, ReadInt, ::testing::Values(
    ReadCase{"123456789 -987654321 +5 -0 ", "iiii", "123456789 -987654321 5 0"},
    ReadCase{"1234567890 -2147483647 0000000000012 ", "iii", "1234567890 -2147483647 12"},
    ReadCase{"4294967297 1", "iki", "0!106 k106 1"},
    ReadCase{"- 5", "iki", "0!106 k106 5"},
    ReadCase{"+-5 5- 7", "ikiki", "0!106 k106 0!106 k106 7"},
    ReadCase{std::string(254, ' ') + "12 3", "ii", "12 3"},
    ReadCase{std::string(255, ' ') + "12 3", "ii", "12 3"},
    ReadCase{std::string(255, ' ') + "-12 3", "ii", "-12 3"},
    ReadCase{std::string(250, ' ') + "123456789 3", "ii", "123456789 3"},
    ReadCase{std::string(256, ' ') + "7", "i", "7"},
    // A short last block: "23" of the block before stands after the 5.
    ReadCase{" 23" + std::string(253, ' ') + "5", "iii", "23 5 0!106"}));

// The inline path's own limit, nine digits, with the buffer already holding
// the tokens (the first "0" fills it): nine digits are the most it takes;
// ten go to the full path, and its sum must not be trusted there, since the
// values past the 32-bit limits would wrap.
INSTANTIATE_TEST_SUITE_P(InlineLimit, ReadInt, ::testing::Values(
    ReadCase{"0 999999999 -999999999 +000000009 -000000000 ", "iiiii", "0 999999999 -999999999 9 0"},
    ReadCase{"0 1000000000 -0000000001 2147483647 -2147483648 ", "iiiii", "0 1000000000 -1 2147483647 -2147483648"},
    ReadCase{"0 2147483648 1", "iiki", "0 0!106 k106 1"},
    ReadCase{"0 -2147483649 1", "iiki", "0 0!106 k106 1"},
    ReadCase{"0 +4294967296 1", "iiki", "0 0!106 k106 1"}));

} // namespace
