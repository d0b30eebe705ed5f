// same_text: same length and the same bytes, nothing folded or trimmed.
#include <gtest/gtest.h>

#include <string>

#include "input_fixture.h"

namespace {

struct SameCase {
    std::string a, b;
    bool same;
};

// Quoted and escaped output makes a trailing blank or NUL visible when a case fails.
void PrintTo(const SameCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.a) << " vs " << ::testing::PrintToString(c.b);
}

class SameText : public ::testing::TestWithParam<SameCase> {};

TEST_P(SameText, ComparesExactly) {
    const SameCase& c = GetParam();
    EXPECT_EQ(same_text(text_of(c.a), text_of(c.b)), c.same);
    // The swapped call catches a comparison that looks at the length of one side only.
    EXPECT_EQ(same_text(text_of(c.b), text_of(c.a)), c.same);
}

// The pair with a NUL differs only in length, so stopping at the NUL would wrongly match. The
// 255-byte pairs are the longest here, and one differs in its last byte alone.
INSTANTIATE_TEST_SUITE_P(Cases, SameText, ::testing::Values(
    SameCase{"EI SAA", "EI SAA", true},
    SameCase{"EI SAA", "ei saa", false},
    SameCase{"EI SAA", "EI SAA ", false},
    SameCase{"EI SAA", " EI SAA", false},
    SameCase{"EI SAA", "EI  SAA", false},
    SameCase{"", "", true},
    SameCase{"", " ", false},
    SameCase{"abc", "abd", false},
    SameCase{std::string("a\0", 2), "a", false},
    SameCase{std::string(255, 'z'), std::string(255, 'z'), true},
    SameCase{std::string(255, 'z'), std::string(254, 'z') + "y", false}));

// Bytes beyond the length are not part of a text.
TEST(SameTextBeyondLength, IgnoresUnusedBytes) {
    Text a = text_of("ab");
    Text b = text_of("abc");
    // Only the length shrinks; the "c" stays in the bytes behind it.
    b.length = 2;
    EXPECT_TRUE(same_text(a, b));
}

} // namespace
