// split_command_line: one command-line string into tokens, the program name
// first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "input_fixture.h"

namespace {

struct SplitCase {
    std::string line;
    std::vector<std::string> tokens;
};

// GoogleTest finds this by argument lookup when it names a case; PrintToString escapes control
// bytes such as \x01 so that they stay readable.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.line); }

class SplitCommandLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, GivesTokens) {
    const SplitCase& c = GetParam();
    // Index -1 with no text to fill asks for the count alone.
    ASSERT_EQ(split_command_line(c.line.c_str(), -1, nullptr), static_cast<int>(c.tokens.size()));
    for (size_t k = 0; k < c.tokens.size(); ++k) {
        // The filler is renewed for each token, so a call that stores nothing fails even where the
        // expected token is empty.
        Text token = text_of("unchanged");
        EXPECT_EQ(split_command_line(c.line.c_str(), static_cast<int>(k), &token),
                  static_cast<int>(c.tokens.size()));
        EXPECT_EQ(string_of(token), c.tokens[k]) << "token " << k;
    }
    // Asking for a token that does not exist leaves the text alone.
    Text token = text_of("unchanged");
    // Tokens count from 0, so the count itself is the first index past the end; for an empty line
    // that is 0.
    split_command_line(c.line.c_str(), static_cast<int>(c.tokens.size()), &token);
    EXPECT_EQ(string_of(token), "unchanged");
}

const std::string long_token(300, 'q');

// Space and the control bytes tried here separate tokens, and a run of them counts once, while
// \x7f and \x94 belong to a token. A token of 300 bytes is cut to 255 and its other 45 are
// dropped: the next token is y.
INSTANTIATE_TEST_SUITE_P(Separators, SplitCommandLine, ::testing::Values(
    SplitCase{"", {}},
    SplitCase{" \t \x01\x1f ", {}},
    SplitCase{"prog", {"prog"}},
    SplitCase{"  prog   a  ", {"prog", "a"}},
    SplitCase{"prog\ta\x01" "b\x1f" "c\r\nd", {"prog", "a", "b", "c", "d"}},
    SplitCase{"prog \x7f\x94x !", {"prog", "\x7f\x94x", "!"}},
    SplitCase{"prog " + long_token + " y", {"prog", long_token.substr(0, 255), "y"}}));

// Either quote keeps blanks and the other quote as plain bytes until its own kind closes it, and
// is itself left out. It may open inside a token, so a"b c"d gives ab cd; an empty pair alone is
// still a token, and an unclosed quote runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(Quotes, SplitCommandLine, ::testing::Values(
    SplitCase{"prog in.txt \"my out.txt\"", {"prog", "in.txt", "my out.txt"}},
    SplitCase{"prog 'my out.txt' x", {"prog", "my out.txt", "x"}},
    SplitCase{"prog \"\"", {"prog", ""}},
    SplitCase{"prog '' \"\" x", {"prog", "", "", "x"}},
    SplitCase{"prog 'a\"b'", {"prog", "a\"b"}},
    SplitCase{"prog \"it's\" 'say \"hi\"'", {"prog", "it's", "say \"hi\""}},
    SplitCase{"prog a\"b c\"d e", {"prog", "ab cd", "e"}},
    SplitCase{"prog a' 'b", {"prog", "a b"}},
    SplitCase{"prog a\"\"b", {"prog", "ab"}},
    SplitCase{"prog \"a\"\"b c\"", {"prog", "ab c"}},
    SplitCase{"prog '\"\"'", {"prog", "\"\""}},
    SplitCase{"prog \"''\"", {"prog", "''"}},
    SplitCase{"prog \"a\tb\x01\"", {"prog", "a\tb\x01"}},
    SplitCase{"prog \"open to the end", {"prog", "open to the end"}},
    SplitCase{"\"C:\\my dir\\prog.exe\" a", {"C:\\my dir\\prog.exe", "a"}},
    SplitCase{"prog \"" + long_token + "\"", {"prog", long_token.substr(0, 255)}}));

} // namespace
