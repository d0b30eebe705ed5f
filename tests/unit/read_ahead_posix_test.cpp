// Disk files are read from the system in large blocks: whatever the pattern
// of reads, moves and position queries, the caller must see exactly what
// plain reads would give.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform.h"

namespace {

class ReadAhead : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("read_ahead_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A file of `size` bytes that differ from their neighbours, opened.
    PlatformHandle open_file(const std::string& name, size_t size, std::string* bytes) {
        std::mt19937 random(static_cast<unsigned>(size + name.size()));
        bytes->resize(size);
        for (char& byte : *bytes) byte = static_cast<char>(random());
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(size));
        Text text{};
        text.length = static_cast<uint8_t>(path.size());
        path.copy(reinterpret_cast<char*>(text.bytes), path.size());
        PlatformHandle handle = no_handle;
        HandleKind kind = HandleKind::other;
        EXPECT_EQ(platform_open_read(text, &handle, &kind), 0);
        EXPECT_EQ(kind, HandleKind::disk_file);
        return handle;
    }

    // One read of `size` bytes checked against the file from `*at`.
    static void check_read(PlatformHandle handle, const std::string& bytes, int64_t* at, int size) {
        std::vector<uint8_t> got_bytes(static_cast<size_t>(size));
        int got = -1;
        ASSERT_EQ(platform_read(handle, got_bytes.data(), size, &got), 0);
        const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(bytes.size()) - *at);
        ASSERT_LE(got, std::min<int64_t>(size, left));
        // A read may come back short, but never empty before the end.
        if (size > 0 && left > 0) {
            ASSERT_GT(got, 0);
        }
        ASSERT_EQ(std::string(got_bytes.begin(), got_bytes.begin() + got),
                  bytes.substr(static_cast<size_t>(std::min<int64_t>(*at, static_cast<int64_t>(bytes.size()))),
                               static_cast<size_t>(got)));
        *at += got;
    }

    std::filesystem::path folder;
};

TEST_F(ReadAhead, ReadsMovesAndQueriesSeeThePlainFile) {
    std::string bytes;
    const PlatformHandle handle = open_file("mixed", 70000, &bytes);
    std::mt19937 random(7);
    int64_t at = 0;
    for (int step = 0; step < 20000; ++step) {
        const unsigned kind = random() % 10;
        if (kind < 6) {
            // Mostly the reader's own sizes, now and then more than a block.
            const int size = random() % 8 == 0 ? static_cast<int>(random() % 20000) : static_cast<int>(random() % 257);
            check_read(handle, bytes, &at, size);
        } else if (kind < 8) {
            int64_t position = -1;
            ASSERT_EQ(platform_tell(handle, &position), 0);
            ASSERT_EQ(position, at);
        } else {
            // Back a little (inside the block), anywhere, or past the end.
            const unsigned where = random() % 3;
            int64_t target = where == 0   ? std::max<int64_t>(0, at - static_cast<int64_t>(random() % 300))
                             : where == 1 ? static_cast<int64_t>(random() % bytes.size())
                                          : static_cast<int64_t>(bytes.size() + random() % 100);
            ASSERT_EQ(platform_seek(handle, target), 0);
            at = target;
        }
        if (HasFatalFailure()) return;
    }
    platform_close(handle);
}

TEST_F(ReadAhead, FailedMoveKeepsThePosition) {
    std::string bytes;
    const PlatformHandle handle = open_file("failed_move", 1000, &bytes);
    int64_t at = 0;
    check_read(handle, bytes, &at, 100);
    EXPECT_NE(platform_seek(handle, -5), 0);
    int64_t position = -1;
    ASSERT_EQ(platform_tell(handle, &position), 0);
    EXPECT_EQ(position, 100);
    check_read(handle, bytes, &at, 256);
    platform_close(handle);
}

// More files than the reader keeps blocks for, read in turn; then closed
// and opened again, so that blocks pass from file to file.
TEST_F(ReadAhead, ManyFilesAtOnce) {
    for (int round = 0; round < 2; ++round) {
        constexpr int count = 7;
        std::string bytes[count];
        PlatformHandle handles[count];
        int64_t at[count] = {};
        for (int k = 0; k < count; ++k)
            handles[k] = open_file("file" + std::to_string(round) + std::to_string(k), 5000 + 3000 * k, &bytes[k]);
        for (int step = 0; step < 300; ++step)
            for (int k = 0; k < count; ++k) {
                check_read(handles[k], bytes[k], &at[k], 1 + (step * 37 + k) % 256);
                if (HasFatalFailure()) return;
            }
        for (int k = 0; k < count; ++k) {
            int64_t position = -1;
            ASSERT_EQ(platform_tell(handles[k], &position), 0);
            EXPECT_EQ(position, at[k]);
            platform_close(handles[k]);
        }
    }
}

} // namespace
