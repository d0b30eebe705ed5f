// Standard output: decimal form and widths, a line reaching a redirected
// file at end_line, and 101 when the output does not take the bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include "checkrt.h"
#include "platform.h"

namespace {

// Runs `body` with standard output redirected to `fd`.
void with_output_to(int fd, const std::function<void()>& body) {
    std::cout.flush();
    fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    dup2(fd, STDOUT_FILENO);
    body();
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

std::string contents(int fd) {
    std::string bytes;
    char block[4096];
    ssize_t n;
    while ((n = pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()))) > 0)
        bytes.append(block, static_cast<size_t>(n));
    return bytes;
}

class Output : public ::testing::Test {
protected:
    void SetUp() override {
        static char name[] = "runtime_tests";
        static char* argv[] = {name, nullptr};
        platform_start(1, argv); // a closed pipe must not end the process
        take_io_status();
        char path[] = "/tmp/checkrt-output-XXXXXX";
        file = mkstemp(path);
        ASSERT_GE(file, 0);
        unlink(path);
    }
    void TearDown() override {
        take_io_status();
        flush_output();
        take_io_status();
        close(file);
    }
    // What `body` wrote to a redirected file.
    std::string written(const std::function<void()>& body) {
        with_output_to(file, body);
        return contents(file);
    }
    int file = -1;
};

struct WriteCase {
    const char* name;
    std::function<void()> body;
    std::string bytes;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class Writes : public Output, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(Writes, GiveExactBytes) {
    EXPECT_EQ(written(GetParam().body), GetParam().bytes);
    EXPECT_EQ(take_io_status(), 0);
}

const std::string a_255(255, 'a');
const std::string b_255(255, 'b');

INSTANTIATE_TEST_SUITE_P(Cases, Writes, ::testing::Values(
    WriteCase{"int_min", [] { write_int(INT_MIN); end_line(); }, "-2147483648\r\n"},
    WriteCase{"int_max", [] { write_int(INT_MAX); end_line(); }, "2147483647\r\n"},
    WriteCase{"minus_five", [] { write_int(-5); end_line(); }, "-5\r\n"},
    WriteCase{"zero", [] { write_int(0); end_line(); }, "0\r\n"},
    WriteCase{"lf_line_ends", [] { write_int(3); end_line_lf(); end_line_lf(); write_int(-1); end_line(); }, "3\n\n-1\r\n"},
    WriteCase{"ten", [] { write_int(10); write_int(-100); end_line(); }, "10-100\r\n"},
    WriteCase{"int_widths", [] { write_int(42, 5); write_int(-7, 3); write_int(-42, 2); write_int(0, 1); end_line(); },
              "   42 -7-420\r\n"},
    WriteCase{"int_min_width", [] { write_int(INT_MIN, 12); end_line(); }, " -2147483648\r\n"},
    WriteCase{"text_widths", [] { write_text("ab", 5); write_text("ab", 1); write_text("ab", 0); write_text("", 2); end_line(); },
              "   ababab  \r\n"},
    WriteCase{"char_widths", [] { write_char('x', 3); write_char('y', 1); write_char('z', 0); write_char('w', -4); end_line(); },
              "  xyzw\r\n"},
    WriteCase{"bytes_unchanged", [] { write_text("K\x94ik \x84\r\n\x1a"); write_char(0); write_char(0xE4); end_line(); },
              std::string("K\x94ik \x84\r\n\x1a\0\xE4\r\n", 13)},
    WriteCase{"over_buffer", [] { write_text(a_255.c_str()); write_text(b_255.c_str()); write_int(7, 300); end_line(); },
              a_255 + b_255 + std::string(299, ' ') + "7\r\n"},
    WriteCase{"flush", [] { write_text("Testin... "); flush_output(); }, "Testin... "},
    WriteCase{"empty_line", [] { end_line(); end_line(); }, "\r\n\r\n"}));

// The line is in the file as soon as end_line returns; before it, the
// pieces are still collected in the buffer.
TEST_F(Output, LineReachesFileAtEndLine) {
    std::string before, after;
    with_output_to(file, [&] {
        write_text("Korras");
        before = contents(file);
        end_line();
        after = contents(file);
    });
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "Korras\r\n");
}

// While a status is pending nothing is written and the status stays;
// flush_output still hands over what was collected before it.
TEST_F(Output, PendingStatusStopsWrites) {
    EXPECT_EQ(written([] {
                  write_text("ab");
                  set_io_status(106);
                  write_text("cd");
                  write_int(5);
                  write_char('e');
                  end_line();
                  flush_output();
              }),
              "ab");
    EXPECT_EQ(take_io_status(), 106);
}

TEST_F(Output, FullDeviceGives101) {
    int full = open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full here";
    with_output_to(full, [] {
        write_text("Korras");
        end_line();
    });
    EXPECT_EQ(take_io_status(), 101);
    // A full buffer is handed over before the line ends; the rest is dropped.
    with_output_to(full, [] { write_text(a_255.c_str()); write_text(b_255.c_str()); });
    EXPECT_EQ(take_io_status(), 101);
    close(full);
    EXPECT_EQ(written([] { write_text("ok"); end_line(); }), "ok\r\n");
}

TEST_F(Output, ClosedPipeGives101) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    with_output_to(ends[1], [] {
        write_text("Korras");
        end_line();
    });
    close(ends[1]);
    EXPECT_EQ(take_io_status(), 101);
    EXPECT_EQ(written([] { write_text("still here"); end_line(); }), "still here\r\n");
}

} // namespace
