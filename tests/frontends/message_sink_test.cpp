// The messages' conversion over all 256 bytes: what each reader gets is
// valid UTF-8, one character for each byte, the byte's own character of code
// page 850 or U+FFFD where that reader refuses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "code_page_850.h"
#include "message_sink.h"

namespace {

// `bytes` through a sink into a file, `rounds` times over, and the file's
// bytes back.
std::string sunk(const std::string& bytes, int rounds, Charset charset) {
    std::string path = (std::filesystem::temp_directory_path() / "message_sink_test.txt").string();
    PlatformHandle handle = no_handle;
    EXPECT_EQ(platform_create_write(text_from(path.c_str()), &handle), 0);
    static Sink sink;
    sink_start(&sink, handle);
    for (int round = 0; round < rounds; ++round)
        sink_bytes(&sink, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), charset);
    EXPECT_EQ(sink_finish(&sink), 0);
    platform_close(handle);
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    std::remove(path.c_str());
    return text;
}

// Every byte, many times over, so that the sink's buffer is handed over on
// the way.
std::string converted(Charset charset) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return sunk(bytes, 20, charset);
}

// Decodes UTF-8 strictly (shortest forms only); -1 for a broken sequence.
std::vector<long> code_points(const std::string& text) {
    std::vector<long> points;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : -1;
        if (more < 0 || text.size() - i <= static_cast<size_t>(more)) return {-1};
        long point = more == 0 ? c : more == 1 ? c & 0x1F : c & 0x0F;
        for (int k = 1; k <= more; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return {-1};
            point = point << 6 | (d & 0x3F);
        }
        if ((more == 1 && point < 0x80) || (more == 2 && point < 0x800)) return {-1};
        points.push_back(point);
        i += static_cast<size_t>(more) + 1;
    }
    return points;
}

} // namespace

TEST(MessageSink, EveryByteBecomesItsCharacterOrTheReplacement) {
    struct Reader {
        Charset charset;
        bool (*takes)(long point);
        long replacement;
    };
    const Reader readers[] = {
        {Charset::utf8, [](long) { return true; }, 0xFFFD},
        {Charset::text, [](long point) { return (point >= 0x20 && point != 0x7F) || point == '\t'; }, 0xFFFD},
        {Charset::cms, [](long point) { return point >= 0x20 && !(point >= 0x7F && point <= 0xBF); }, 0xFFFD},
        {Charset::testlib, [](long point) { return point >= 0x20 && point != 0x7F; }, testlib_printable},
    };
    for (const Reader& reader : readers) {
        std::vector<long> points = code_points(converted(reader.charset));
        ASSERT_EQ(points.size(), 20u * 256u);
        for (size_t i = 0; i < points.size(); ++i) {
            long own = code_page_850[i % 256];
            ASSERT_EQ(points[i], reader.takes(own) ? own : reader.replacement) << "byte " << i % 256;
        }
    }
}

TEST(MessageSink, XmlTextIsEscapedAndHoldsNoControlCharacter) {
    std::string text = converted(Charset::xml);
    std::string one = text.substr(0, text.size() / 20);
    // The five characters of the markup stand as entities.
    for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        EXPECT_NE(one.find(entity), std::string::npos) << entity;
    for (char markup : {'<', '>', '"', '\''}) EXPECT_EQ(one.find(markup), std::string::npos) << markup;
    std::vector<long> points = code_points(one);
    ASSERT_NE(points, std::vector<long>{-1});
    int printable = 0;
    for (long point : points) {
        EXPECT_TRUE(point >= 0x20 && point != 0x7F) << point;
        printable += point == testlib_printable;
    }
    EXPECT_EQ(printable, 33 + 1); // the control bytes 0 to 31 and 127, and the byte itself
}

// Plain text goes over in runs: one longer than the sink's buffer, between
// bytes that are converted, arrives whole and in order.
TEST(MessageSink, ARunLongerThanTheBufferArrivesWhole) {
    const std::string plain(10000, 'x');
    const std::string bytes = "\x84" + plain + "\x94";
    EXPECT_EQ(sunk(bytes, 2, Charset::utf8), "\xC3\xA4" + plain + "\xC3\xB6\xC3\xA4" + plain + "\xC3\xB6");
    EXPECT_EQ(sunk("a<b", 1, Charset::xml), "a&lt;b");
}
