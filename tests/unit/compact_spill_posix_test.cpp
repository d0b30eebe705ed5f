// A pipe's look-ahead keeps what it passed in a spill that lives in memory
// until its table is full: whatever was appended, with whatever moves and
// reads between, it must give back exactly the bytes a file would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform.h"

namespace {

void append(PlatformHandle spill, const std::string& bytes, std::string* model) {
    int done = 0;
    while (done < static_cast<int>(bytes.size())) {
        int accepted = 0;
        ASSERT_EQ(platform_write(spill, reinterpret_cast<const uint8_t*>(bytes.data()) + done,
                                 static_cast<int>(bytes.size()) - done, &accepted),
                  0);
        ASSERT_GT(accepted, 0);
        done += accepted;
    }
    *model += bytes;
}

// Reads from `at` in reads of `size` bytes up to the end, checking each.
void read_to_end(PlatformHandle spill, const std::string& model, int64_t at, int size) {
    ASSERT_EQ(platform_seek(spill, at), 0);
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    for (;;) {
        int64_t told = -1;
        ASSERT_EQ(platform_tell(spill, &told), 0);
        ASSERT_EQ(told, at);
        int got = -1;
        ASSERT_EQ(platform_read(spill, buffer.data(), size, &got), 0);
        if (got == 0) break;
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

TEST(CompactSpill, GivesBackWhatWasAppendedFromAnyPosition) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        PlatformHandle spill = no_handle;
        ASSERT_EQ(platform_open_spill(&spill), 0);
        std::string model;
        // Appended in the sizes a refill hands over, and read back from
        // many places between the appends, as nested look-aheads do.
        for (int round = 0; round < 30; ++round) {
            const std::string bytes = piece(random);
            for (size_t k = 0; k < bytes.size(); k += 256) {
                ASSERT_EQ(platform_seek(spill, static_cast<int64_t>(model.size())), 0);
                append(spill, bytes.substr(k, 256), &model);
            }
            if (model.empty()) continue;
            const int64_t at = static_cast<int64_t>(random() % model.size());
            read_to_end(spill, model, at, 1 + static_cast<int>(random() % 300));
        }
        read_to_end(spill, model, 0, 256);
        // Emptied, it starts again from nothing.
        ASSERT_EQ(platform_truncate(spill), 0);
        model.clear();
        append(spill, "\n\n\n x", &model);
        read_to_end(spill, model, 0, 256);
        platform_close(spill);
    }
}

TEST(CompactSpill, ASecondSpillAtOnceWorksAlike) {
    PlatformHandle first = no_handle, second = no_handle;
    ASSERT_EQ(platform_open_spill(&first), 0);
    ASSERT_EQ(platform_open_spill(&second), 0);
    std::string one, two;
    append(first, std::string(70000, ' ') + "1", &one);
    append(second, std::string(3000, '\n') + "2", &two);
    read_to_end(first, one, 100, 256);
    read_to_end(second, two, 5, 256);
    platform_close(first);
    platform_close(second);
}

} // namespace
