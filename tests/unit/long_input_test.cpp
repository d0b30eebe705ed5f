// Tokens and lines longer than 255 bytes, and a CR LF split over two blocks.
#include <string>

#include "input_fixture.h"

namespace {

std::string repeat(int count, char byte) { return std::string(static_cast<size_t>(count), byte); }

using LongInput = ReadTable;
TEST_P(LongInput, SplitsAtTextLength) { check_case(); }

INSTANTIATE_TEST_SUITE_P(Tokens, LongInput, ::testing::Values(
    ReadCase{repeat(300, '0') + "7", "iii", "0 7 0!106"},
    ReadCase{repeat(255, '0') + "7", "ii", "0 7"},
    ReadCase{repeat(254, '0') + "7 8", "ii", "7 8"},
    ReadCase{repeat(256, '1'), "iki", "0!106 k106 1"},
    ReadCase{"3" + repeat(253, ' ') + repeat(300, '0') + "42", "iii", "3 0 42"}));

INSTANTIATE_TEST_SUITE_P(Lines, LongInput, ::testing::Values(
    ReadCase{repeat(300, 'a') + "\r\nb", "ttst", "[" + repeat(255, 'a') + "] [" + repeat(45, 'a') + "] s [b]"},
    ReadCase{repeat(300, 'a') + "\r\nb", "tst", "[" + repeat(255, 'a') + "] s [b]"},
    ReadCase{repeat(255, 'a') + "\nb", "tnst", "[" + repeat(255, 'a') + "] T s [b]"},
    ReadCase{repeat(600, 'c'), "ttt", "[" + repeat(255, 'c') + "] [" + repeat(255, 'c') + "] [" + repeat(90, 'c') + "]"}));

// CR is byte 256, the last of the first block; its LF is byte 257, the
// first of the next. Together they are one line end.
INSTANTIATE_TEST_SUITE_P(CrLfOverBlocks, LongInput, ::testing::Values(
    ReadCase{repeat(255, 'a') + "\r\nb\nc", "tstst", "[" + repeat(255, 'a') + "] s [b] s [c]"},
    ReadCase{repeat(255, 'a') + "\r\n\nc", "tsst", "[" + repeat(255, 'a') + "] s s [c]"},
    ReadCase{"1" + repeat(254, ' ') + "\r\n3", "isi", "1 s 3"},
    ReadCase{"1" + repeat(254, ' ') + "\r\n3", "inst", "1 T s [3]"},
    ReadCase{repeat(255, 'a') + "\r" + "b", "tst", "[" + repeat(255, 'a') + "] s [b]"},
    ReadCase{repeat(255, 'a') + "\r", "tsi", "[" + repeat(255, 'a') + "] s 0!106"}));

} // namespace
