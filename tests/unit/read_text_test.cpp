// read_text: the rest of the current line, without its line end.
#include "input_fixture.h"

namespace {

using ReadText = ReadTable;
TEST_P(ReadText, ReadsRestOfLine) { check_case(); }

INSTANTIATE_TEST_SUITE_P(Cases, ReadText, ::testing::Values(
    ReadCase{"", "t", "[]"},
    ReadCase{"last", "tt", "[last] []"},
    ReadCase{"abc\r\n", "ttst", "[abc] [] s []"},
    ReadCase{"EI SAA \r\n", "t", "[EI SAA ]"},
    ReadCase{"a\x1a" "b\tc\x01", "t", "[a\x1a" "b\tc\x01]"},
    ReadCase{"12 ab\ncd", "itst", "12 [ ab] s [cd]"},
    ReadCase{"  x", "et", "F [  x]"},
    ReadCase{"\xe4\x94\x84\x81\xff", "t", "[\xe4\x94\x84\x81\xff]"},
    ReadCase{std::string("a\0b\n", 4), "t", std::string("[a\0b]", 5)}));

// Every caller passes 255, but a shorter maximum stops there.
TEST_F(InputTest, ReadTextStopsAtMaximum) {
    open_with("abcdef\n");
    EXPECT_EQ(string_of(read_text(input, 4)), "abcd");
    EXPECT_EQ(string_of(read_text(input, 255)), "ef");
}

} // namespace
