// The capture table of the front ends: lines come back as written, and an
// output beyond the table keeps its start and its end whole, with a note
// that counts exactly the lines left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"

namespace {

void capture(const std::string& text) {
    capture_bytes(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

std::vector<std::string> settled_lines() {
    settle_capture();
    std::vector<std::string> lines;
    int position = 0;
    Line line;
    while (next_line(&position, &line)) lines.emplace_back(reinterpret_cast<const char*>(line.bytes), line.length);
    return lines;
}

std::string last_line() {
    int position = last_line_start();
    Line line;
    if (!next_line(&position, &line)) return "<none>";
    return std::string(reinterpret_cast<const char*>(line.bytes), line.length);
}

} // namespace

// One process per table state: the table is the program's own, filled once.
TEST(CapturedOutput, LinesAndTheirEndsAndAnOutputBeyondTheTable) {
    capture("Liigsed\r\n");
    capture("lone \r inside\nlast line without end");
    EXPECT_EQ(settled_lines(), (std::vector<std::string>{"Liigsed", "lone \r inside", "last line without end"}));
    EXPECT_EQ(last_line(), "last line without end");
    capture("\r\n");

    // The longest output of the kit's checkers: a warning for each move of
    // the cell task, 10000 of them, then the move count's warning and the
    // verdict. Every line comes back as written.
    std::vector<std::string> written = settled_lines();
    for (int row = 2; row <= 10001; ++row) {
        written.push_back("Liigsed s\x81mbolid " + std::to_string(row) + ". rea l\xe4pus");
        capture(written.back() + "\r\n");
    }
    written.push_back("Vale k\x84ikude arv ");
    written.push_back("Korras");
    capture(written[written.size() - 2] + "\r\n" + written.back() + "\r\n");
    EXPECT_EQ(settled_lines(), written);
    EXPECT_EQ(last_line(), "Korras");

    // Lines too long to compare are kept whole, the line after one as well,
    // and so is a last line without its end.
    const std::string long_line(3000, 'x');
    for (const std::string& line : {long_line, long_line + "y", std::string("x"), std::string("Korras")}) {
        written.push_back(line);
        capture(line + "\r\n");
    }
    written.push_back(long_line + "z");
    capture(written.back());
    EXPECT_EQ(settled_lines(), written);
    EXPECT_EQ(last_line(), long_line + "z");
    capture("\r\n");

    // 200000 numbered lines of 10 bytes each: 2 MB, far past the table.
    const int count = 200000;
    char line[16];
    for (int i = 0; i < count; ++i) {
        snprintf(line, sizeof line, "%07d\r\n", i);
        capture(line);
    }
    capture("Korras\r\n");
    std::vector<std::string> lines = settled_lines();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Liigsed");
    EXPECT_EQ(lines[3], "Liigsed s\x81mbolid 2. rea l\xe4pus");
    EXPECT_EQ(lines.back(), "Korras");
    EXPECT_EQ(last_line(), "Korras");
    // The note stands where the lines were left out, and every line is
    // either kept whole or counted.
    size_t note = 0;
    while (note < lines.size() && lines[note].rfind("... ", 0) != 0) ++note;
    ASSERT_LT(note, lines.size());
    EXPECT_EQ(lines[note - 1].size(), 7u);
    EXPECT_EQ(lines[note + 1].size(), 7u);
    int before = std::stoi(lines[note - 1]);
    int after = std::stoi(lines[note + 1]);
    long left_out = std::stol(lines[note].substr(4));
    EXPECT_EQ(left_out, after - before - 1);
    EXPECT_EQ(lines[note], "... " + std::to_string(left_out) + " rida j\x84" "eti v\x84" "lja");
    for (size_t i = note + 1; i + 1 < lines.size(); ++i) ASSERT_EQ(std::stoi(lines[i]), after + int(i - note - 1));
    EXPECT_EQ(std::stoi(lines[lines.size() - 2]), count - 1);
}
