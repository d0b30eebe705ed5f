// skip_line: the rest of the line and its line end, which is LF, CR, or CR
// directly followed by LF.
#include "input_fixture.h"

namespace {

using SkipLine = ReadTable;
TEST_P(SkipLine, DiscardsRestOfLine) { check_case(); }

INSTANTIATE_TEST_SUITE_P(LineEnds, SkipLine, ::testing::Values(
    ReadCase{"1 2\r\n3", "isi", "1 s 3"},
    ReadCase{"1 2\r3", "isi", "1 s 3"},
    ReadCase{"1 2\n3", "isi", "1 s 3"},
    ReadCase{"abc\r\ndef", "tst", "[abc] s [def]"},
    ReadCase{"abc\rdef", "tst", "[abc] s [def]"},
    ReadCase{"abc\ndef", "tst", "[abc] s [def]"},
    ReadCase{"abc\n\rdef", "tsst", "[abc] s s [def]"},
    ReadCase{"abc\n\rdef", "tst", "[abc] s []"},
    ReadCase{"abc\r\r\ndef", "tsst", "[abc] s s [def]"},
    ReadCase{"\n\nx", "sst", "s s [x]"}));

INSTANTIATE_TEST_SUITE_P(Ends, SkipLine, ::testing::Values(
    ReadCase{"", "ss", "s s"},
    ReadCase{"abc", "se", "s T"},
    ReadCase{"abc\r", "ssi", "s s 0!106"},
    ReadCase{"a\x1a" "b\nc", "st", "s [c]"}));

} // namespace
