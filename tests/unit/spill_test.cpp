// A pipe's look-ahead keeps what it passed in a spill: a compact table in
// memory, then the platform's temporary file once the table is full.
// Whatever was appended, with whatever moves and reads between, it must give
// back exactly the bytes a file would, on either side of the table's end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "spill.h"

namespace {

void append(Spill& spill, const std::string& bytes, std::string* model) {
    ASSERT_EQ(spill_append(spill, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())), 0);
    *model += bytes;
    ASSERT_EQ(spill_tell(spill), static_cast<int64_t>(model->size()));
}

// Reads from `at` in reads of `size` bytes up to the end, checking each.
void read_to_end(Spill& spill, const std::string& model, int64_t at, int size) {
    spill_seek(spill, at);
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    for (;;) {
        ASSERT_EQ(spill_tell(spill), at);
        int got = -1;
        ASSERT_EQ(spill_read(spill, buffer.data(), size, &got), 0);
        if (got == 0) break;
        const size_t rest = model.size() - static_cast<size_t>(at);
        ASSERT_EQ(static_cast<size_t>(got), std::min(rest, static_cast<size_t>(size))) << "a short read at " << at;
        ASSERT_EQ(std::string(buffer.begin(), buffer.begin() + got), model.substr(static_cast<size_t>(at), static_cast<size_t>(got)))
            << "at " << at;
        at += got;
    }
    ASSERT_EQ(at, static_cast<int64_t>(model.size()));
}

// Pieces as a look-ahead appends them: a block of anything, blank lines,
// long runs of spaces, lines of trailing blanks, blanks in no order.
std::string piece(std::mt19937& random) {
    const char blanks[] = " \t\r\n";
    std::string out;
    switch (random() % 5) {
    case 0:
        for (int k = 0; k < 256; ++k) out += static_cast<char>(random());
        break;
    case 1: {
        const std::string line = random() % 2 ? "\r\n" : "\n";
        for (unsigned k = random() % 5000; k > 0; --k) out += line;
        break;
    }
    case 2: out.assign(random() % 20000, ' '); break;
    case 3:
        for (unsigned k = random() % 300; k > 0; --k) out += std::string(random() % 40, ' ') + "\n";
        break;
    default:
        for (unsigned k = random() % 3000; k > 0; --k) out += blanks[random() % 4];
        break;
    }
    return out;
}

TEST(Spill, GivesBackWhatWasAppendedFromAnyPosition) {
    int into_file = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        Spill spill;
        spill_open(spill);
        std::string model;
        // Appended in the sizes a refill hands over, and read back from
        // many places between the appends, as nested look-aheads do.
        for (int round = 0; round < 30; ++round) {
            const std::string bytes = piece(random);
            for (size_t k = 0; k < bytes.size(); k += 256) {
                spill_seek(spill, static_cast<int64_t>(model.size()));
                append(spill, bytes.substr(k, 256), &model);
            }
            if (model.empty()) continue;
            const int64_t at = static_cast<int64_t>(random() % model.size());
            read_to_end(spill, model, at, 1 + static_cast<int>(random() % 300));
        }
        read_to_end(spill, model, 0, 256);
        into_file += spill.file != no_handle;
        // Emptied, it holds no file and starts again from nothing.
        spill_empty(spill);
        EXPECT_EQ(spill.file, no_handle);
        model.clear();
        append(spill, "\n\n\n x", &model);
        read_to_end(spill, model, 0, 256);
        spill_close(spill);
    }
    // Some of the seeds filled the table, some did not: both sides were read.
    EXPECT_GT(into_file, 0);
    EXPECT_LT(into_file, 12);
}

TEST(Spill, BlankPaddingStaysInMemory) {
    Spill spill;
    spill_open(spill);
    ASSERT_NE(spill.table.table, -1);
    std::string model;
    const std::string lines = [] {
        std::string out;
        for (int k = 0; k < 64; ++k) out += "   \r\n";
        return out;
    }();
    for (int k = 0; k < 40000; ++k) append(spill, lines, &model); // about 12 MB
    EXPECT_EQ(spill.file, no_handle);
    read_to_end(spill, model, static_cast<int64_t>(model.size()) - 5000, 256);
    spill_close(spill);
}

TEST(Spill, ASecondSpillAtOnceKeepsItsBytesInAFile) {
    Spill first, second;
    spill_open(first);
    spill_open(second);
    EXPECT_EQ(second.table.table, -1);
    std::string one, two;
    append(first, std::string(70000, ' ') + "1", &one);
    append(second, std::string(3000, '\n') + "2", &two);
    EXPECT_NE(second.file, no_handle);
    read_to_end(first, one, 100, 256);
    read_to_end(second, two, 5, 256);
    spill_close(first);
    spill_close(second);
    // Given back, the table serves the next spill.
    Spill third;
    spill_open(third);
    EXPECT_NE(third.table.table, -1);
    spill_close(third);
}

TEST(SpillTable, WhenFullTakesWhatFitsAndKeepsIt) {
    SpillTable table;
    ASSERT_TRUE(spill_table_take(table));
    // Lines that differ from the one before, one unit each: more than the table holds.
    std::string bytes;
    for (int k = 0; k < spill_table_units + 100; ++k) bytes += k % 2 ? "a\n" : "b\n";
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t taken = spill_table_append(table, data, bytes.size());
    EXPECT_EQ(taken, 2u * spill_table_units);
    EXPECT_EQ(spill_table_append(table, data + taken, bytes.size() - taken), 0u);
    std::string back(bytes.size(), '\0');
    EXPECT_EQ(spill_table_read(table, 0, reinterpret_cast<uint8_t*>(back.data()), back.size()), taken);
    EXPECT_EQ(back.substr(0, taken), bytes.substr(0, taken));
    spill_table_give_back(table);
}

} // namespace
