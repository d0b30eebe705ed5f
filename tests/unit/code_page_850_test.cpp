#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code_page_850.h"

namespace {

std::string utf8(uint8_t byte) {
    uint8_t out[3];
    const int n = utf8_of_code_page_850(byte, out);
    return std::string(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
}

TEST(CodePage850, TheMessagesLettersAndSomeOthers) {
    struct Case {
        uint8_t byte;
        const char* expected;
    };
    const Case cases[] = {
        {'A', "A"},          {0x0D, "\r"},         {0x84, "\xC3\xA4"}, // a-umlaut
        {0x94, "\xC3\xB6"},  {0xE4, "\xC3\xB5"},   {0x81, "\xC3\xBC"}, // o-umlaut, o-tilde, u-umlaut
        {0x8E, "\xC3\x84"},  {0x99, "\xC3\x96"},   {0x9A, "\xC3\x9C"}, // capitals
        {0xE5, "\xC3\x95"},  {0xB0, "\xE2\x96\x91"}, {0xFF, "\xC2\xA0"}, // O-tilde, light shade, no-break space
        {0xD5, "\xC4\xB1"},                                             // dotless i
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(c.byte), c.expected) << static_cast<int>(c.byte);
}

// No byte of a jury's file may be lost or merged with another.
TEST(CodePage850, EveryByteHasItsOwnCharacter) {
    std::set<std::string> seen;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string s = utf8(static_cast<uint8_t>(byte));
        EXPECT_TRUE(seen.insert(s).second) << byte;
        if (byte >= 128) {
            EXPECT_GE(code_page_850[byte], 0x80) << byte;
        }
    }
}

} // namespace
