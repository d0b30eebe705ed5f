// Disk files are read from the system in large blocks: whatever the pattern
// of reads, moves and position queries, the caller must see exactly what
// plain reads would give.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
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

    // A file of `size` bytes that differ from their neighbours; its path.
    std::string make_file(const std::string& name, size_t size, std::string* bytes) {
        std::mt19937 random(static_cast<unsigned>(size + name.size()));
        bytes->resize(size);
        for (char& byte : *bytes) byte = static_cast<char>(random());
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(size));
        return path;
    }

    static PlatformHandle open_path(const std::string& path) {
        Text text{};
        text.length = static_cast<uint8_t>(path.size());
        path.copy(reinterpret_cast<char*>(text.bytes), path.size());
        PlatformHandle handle = no_handle;
        HandleKind kind = HandleKind::other;
        EXPECT_EQ(platform_open_read(text, &handle, &kind), 0);
        EXPECT_EQ(kind, HandleKind::disk_file);
        return handle;
    }

    // The file made and opened.
    PlatformHandle open_file(const std::string& name, size_t size, std::string* bytes) {
        return open_path(make_file(name, size, bytes));
    }

    // Random reads (mostly of the reader's own sizes, now and then more
    // than a block), position queries and moves (back a little, inside the
    // block; anywhere; past the end), each checked against the file from
    // `*at` on; "" or the first difference.
    static std::string mixed_steps(PlatformHandle handle, const std::string& bytes, int64_t* at, int steps) {
        std::mt19937 random(7);
        for (int step = 0; step < steps; ++step) {
            const unsigned kind = random() % 10;
            if (kind < 6) {
                const int size =
                    random() % 8 == 0 ? static_cast<int>(random() % 20000) : static_cast<int>(random() % 257);
                std::vector<uint8_t> got_bytes(static_cast<size_t>(size));
                int got = -1;
                if (platform_read(handle, got_bytes.data(), size, &got) != 0) return "a read failed";
                const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(bytes.size()) - *at);
                if (got > std::min<int64_t>(size, left) || (size > 0 && left > 0 && got <= 0))
                    return "a read of " + std::to_string(size) + " at " + std::to_string(*at) + " gave " +
                           std::to_string(got);
                const size_t from = static_cast<size_t>(std::min<int64_t>(*at, static_cast<int64_t>(bytes.size())));
                if (std::string(got_bytes.begin(), got_bytes.begin() + got) != bytes.substr(from, got))
                    return "other bytes at " + std::to_string(*at);
                *at += got;
            } else if (kind < 8) {
                int64_t position = -1;
                if (platform_tell(handle, &position) != 0 || position != *at)
                    return "told " + std::to_string(position) + " at " + std::to_string(*at);
            } else {
                const unsigned where = random() % 3;
                int64_t target = where == 0   ? std::max<int64_t>(0, *at - static_cast<int64_t>(random() % 300))
                                 : where == 1 ? static_cast<int64_t>(random() % bytes.size())
                                              : static_cast<int64_t>(bytes.size() + random() % 100);
                if (platform_seek(handle, target) != 0) return "a move failed";
                *at = target;
            }
        }
        return "";
    }

    // A standard input that the test process was started without stays a
    // fault for the platform, whatever is put there later.
    static bool standard_input_closed_at_start() {
        uint8_t byte;
        int got = 0;
        return platform_read(0, &byte, 0, &got) != 0;
    }

    // In a child process: standard input on `path`, at `offset`, as a
    // program is started with it; `body` runs after the platform's start
    // and gives the child's exit code (0 when all was as it must be).
    // Returns the system position of standard input's file after the child
    // ended, or -1 when the child failed.
    static int64_t with_standard_input(const std::string& path, off_t offset, int (*body)(const std::string&)) {
        const int fd = open(path.c_str(), O_RDONLY);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(lseek(fd, offset, SEEK_SET), offset);
        const pid_t child = fork();
        if (child == 0) {
            // Whatever the test process's standard input was, and whatever
            // the platform made of it, goes.
            platform_close(0);
            dup2(fd, 0);
            char name[] = "read_ahead";
            char* argv[] = {name, nullptr};
            platform_start(1, argv);
            const int code = body(path);
            if (code != 0) _exit(code);
            platform_exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int64_t position = lseek(fd, 0, SEEK_CUR);
        close(fd);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? position : -1;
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
    int64_t at = 0;
    EXPECT_EQ(mixed_steps(handle, bytes, &at, 20000), "");
    platform_close(handle);
}

// Standard input's file may be shared with other processes (a shell's
// `{ program; rest; } < file`), so that the bytes after where the program's
// reads stopped are another's: read a block at a time, it is given back the
// position that plain reads leave, from wherever it started.
std::string standard_input_bytes;

TEST_F(ReadAhead, StandardInputOnAFileEndsWhereThePlainReadsEnd) {
    if (standard_input_closed_at_start()) GTEST_SKIP() << "the tests were started without standard input";
    const std::string path = make_file("standard", 70000, &standard_input_bytes);
    const int64_t after = with_standard_input(path, 1000, [](const std::string&) {
        int64_t at = 1000;
        if (!mixed_steps(0, standard_input_bytes, &at, 5000).empty()) return 2;
        // Somewhere inside a block read ahead: 300 bytes from 5000.
        if (platform_seek(0, 5000) != 0) return 3;
        uint8_t buffer[300];
        int got = 0;
        if (platform_read(0, buffer, 300, &got) != 0 || got != 300) return 4;
        return memcmp(buffer, standard_input_bytes.data() + 5000, 300) == 0 ? 0 : 5;
    });
    EXPECT_EQ(after, 5300);
    // Reads alone, the position never asked: the 256-byte reads of a
    // TextInput end at a multiple of 256 from the start.
    EXPECT_EQ(with_standard_input(path, 1000,
                                  [](const std::string&) {
                                      uint8_t buffer[256];
                                      for (int k = 0; k < 5; ++k) {
                                          int got = 0;
                                          if (platform_read(0, buffer, 256, &got) != 0 || got != 256) return 2;
                                          if (memcmp(buffer, standard_input_bytes.data() + 1000 + 256 * k, 256) != 0)
                                              return 3;
                                      }
                                      return 0;
                                  }),
              1000 + 5 * 256);
}

// Standard input opened again by its name reads its file from the start,
// as a new open does, and leaves standard input's own position where it
// was; so does the copy of descriptor 0 that stands for the open.
TEST_F(ReadAhead, StandardInputByItsNameReadsApart) {
    if (standard_input_closed_at_start()) GTEST_SKIP() << "the tests were started without standard input";
    const std::string path = make_file("by_name", 70000, &standard_input_bytes);
    EXPECT_EQ(with_standard_input(path, 1000,
                                  [](const std::string&) {
                                      const PlatformHandle handle = open_path("/dev/stdin");
                                      if (handle == no_handle || handle == 0) return 2;
                                      int64_t at = 0;
                                      if (!mixed_steps(handle, standard_input_bytes, &at, 5000).empty()) return 3;
                                      if (platform_seek(handle, -5) == 0) return 4;
                                      platform_close(handle);
                                      return 0;
                                  }),
              1000);
    // Also while every block of the read-ahead is taken by other files.
    EXPECT_EQ(with_standard_input(path, 1000,
                                  [](const std::string& path) {
                                      PlatformHandle others[4];
                                      for (PlatformHandle& other : others) other = open_path(path);
                                      const PlatformHandle handle = open_path("/dev/stdin");
                                      int64_t at = 0;
                                      if (!mixed_steps(handle, standard_input_bytes, &at, 2000).empty()) return 2;
                                      return 0;
                                  }),
              1000);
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
