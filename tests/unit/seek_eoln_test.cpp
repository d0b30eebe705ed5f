// seek_eoln: passes spaces and tabs; true at a line end, Ctrl-Z or the end.
#include <string>

#include "input_fixture.h"

namespace {

using SeekEoln = ReadTable;
TEST_P(SeekEoln, LooksForLineEnd) { check_case(); }

INSTANTIATE_TEST_SUITE_P(Cases, SeekEoln, ::testing::Values(
    ReadCase{"5 \t \r\n", "in", "5 T"},
    ReadCase{"5 \t \n", "in", "5 T"},
    ReadCase{"5 \t \r", "in", "5 T"},
    ReadCase{"5 x", "int", "5 F [x]"},
    ReadCase{"  x", "nt", "F [x]"},
    ReadCase{" \t\x1a" "x", "nt", "T [\x1a" "x]"},
    ReadCase{"   ", "nt", "T []"},
    ReadCase{"", "n", "T"},
    ReadCase{" \r\n", "nst", "T s []"},
    ReadCase{" \x0c" "x", "nt", "F [\x0c" "x]"},
    ReadCase{"\n", "nn", "T T"}));

// A short last block leaves bytes of the block before it in the buffer,
// past the valid ones: here " x" after the 8. They must not count.
INSTANTIATE_TEST_SUITE_P(ShortLastBlock, SeekEoln, ::testing::Values(
    ReadCase{"7 x" + std::string(253, ' ') + "8", "itin", "7 [ x" + std::string(253, ' ') + "] 8 T"}));

} // namespace
