// seek_eof: true when only token blanks lie before the end or a Ctrl-Z; on
// a disk file the read position is put back where it was, also when the scan
// ran through later blocks.
#include <string>
#include <vector>

#include "input_fixture.h"

namespace {

const std::string spaces_300(300, ' ');
const std::string spaces_255(255, ' ');
const std::string spaces_45(45, ' ');

using SeekEof = ReadTable;
TEST_P(SeekEof, LooksAheadAndRestores) { check_case(); }

INSTANTIATE_TEST_SUITE_P(WithinBlock, SeekEof, ::testing::Values(
    ReadCase{"", "e", "T"},
    ReadCase{" \t\r\n", "e", "T"},
    ReadCase{"  x", "et", "F [  x]"},
    ReadCase{"  x", "eet", "F F [  x]"},
    ReadCase{"  \r\n x", "ei", "F 0!106"},
    ReadCase{" \x1a 5", "ei", "T 0!106"},
    ReadCase{"\r\n\x1a", "ee", "T T"},
    ReadCase{" \x01", "et", "F [ \x01]"},
    ReadCase{" \x1b", "e", "F"},
    ReadCase{" \x0b", "e", "F"},
    ReadCase{" \x0c", "e", "F"},
    ReadCase{std::string(" \0", 2), "e", "F"},
    ReadCase{"12 34 ", "iieii", "12 34 T 0 0!106"}));

// The scan leaves the block that was in the buffer.
INSTANTIATE_TEST_SUITE_P(AcrossBlocks, SeekEof, ::testing::Values(
    ReadCase{"7" + spaces_300 + "x", "iettt", "7 F [" + spaces_255 + "] [" + spaces_45 + "x] []"},
    ReadCase{"7" + spaces_300, "ieik", "7 T 0 k0"},
    ReadCase{"7" + spaces_300 + "\x1a", "ieiki", "7 T 0!106 k106 0!106"},
    ReadCase{"7" + std::string(700, '\n') + "8", "ieiei", "7 F 8 T 0!106"},
    ReadCase{std::string(255, ' ') + "9" + spaces_300 + "x", "iett", "9 F [" + spaces_255 + "] [" + spaces_45 + "x]"},
    ReadCase{std::string(256, '\n') + "5", "ei", "F 5"},
    ReadCase{std::string(512, '\n'), "eei", "T T 0"}));

// Every read preceded by seek_eof, over blank runs of many lengths: any byte
// lost or read twice by a restore shows up in the numbers.
TEST_F(InputTest, SeekEofBeforeEveryReadLosesNothing) {
    std::string bytes;
    std::vector<int> numbers;
    for (int k = 1; k <= 120; ++k) {
        numbers.push_back(k * 7919 % 100000);
        bytes += std::to_string(numbers.back());
        bytes += std::string(k * 37 % 400 + 1, k % 3 == 0 ? '\n' : ' ');
    }
    open_with(bytes);
    for (int number : numbers) {
        ASSERT_FALSE(seek_eof(input));
        ASSERT_EQ(read_int(input), number);
        ASSERT_EQ(take_io_status(), 0);
    }
    EXPECT_TRUE(seek_eof(input));
    EXPECT_EQ(read_int(input), 0);
    EXPECT_EQ(take_io_status(), 0);
}

} // namespace
