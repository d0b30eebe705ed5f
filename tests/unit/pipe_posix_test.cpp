// Reading a pipe: seek_eof cannot rewind it, yet no byte may be lost or read
// twice, also when the data arrives in small pieces.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "input_fixture.h"

namespace {

// Feeds `bytes` into a pipe from a thread, in pieces of varying size.
class PipeInput : public ::testing::Test {
protected:
    void SetUp() override { take_io_status(); }
    void TearDown() override {
        take_io_status();
        // Closing comes before the join: with nobody reading, a writer blocked on a full pipe
        // would keep join waiting.
        if (input.open) close_input(input);
        take_io_status();
        if (writer.joinable()) writer.join();
    }
    // The read end goes to `input`, the write end to the thread, which also owns the bytes, so
    // they outlive this call.
    void feed(std::string bytes) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        attach_input(input, ends[0]);
        writer = std::thread([bytes = std::move(bytes), fd = ends[1]] {
            size_t done = 0;
            // Piece sizes run 1, 8, 57, 12, 85 and so on, within 1 to 97.
            for (size_t piece = 1; done < bytes.size(); piece = piece * 7 % 97 + 1) {
                size_t n = std::min(piece, bytes.size() - done);
                if (write(fd, bytes.data() + done, n) != static_cast<ssize_t>(n)) break;
                done += n;
                usleep(100);
            }
            // The reader sees the end of the data only once the write end is closed.
            close(fd);
        });
    }
    TextInput input{};
    std::thread writer;
};

TEST_F(PipeInput, SeekEofBeforeEveryReadLosesNothing) {
    std::string bytes;
    std::vector<int> numbers;
    for (int k = 1; k <= 60; ++k) {
        numbers.push_back(k * 7919 % 100000);
        bytes += std::to_string(numbers.back());
        // Runs are 1 to 400 blanks long; k = 10 gives 371, more than a 256-byte block.
        bytes += std::string(k * 37 % 400 + 1, k % 3 == 0 ? '\n' : ' ');
    }
    feed(bytes);
    for (int number : numbers) {
        ASSERT_FALSE(seek_eof(input));
        ASSERT_EQ(read_int(input), number);
        ASSERT_EQ(take_io_status(), 0);
    }
    // Asking twice shows that the first look left the end in place.
    EXPECT_TRUE(seek_eof(input));
    EXPECT_TRUE(seek_eof(input));
    EXPECT_EQ(read_int(input), 0);
    EXPECT_EQ(take_io_status(), 0);
}

TEST_F(PipeInput, LinesAfterLookAheadComeWhole) {
    const std::string blanks(600, ' ');
    feed("7" + blanks + "x\r\nsecond line\n" + blanks + "\x1a" + "end");
    EXPECT_EQ(run_ops(input, "ieneset"), "7 F F F s F [second line]");
    // The look-ahead passes 600 blanks to the Ctrl-Z, yet all must still be readable: 255, 255,
    // then the 90 checked below.
    EXPECT_EQ(run_ops(input, "sett"), "s T [" + blanks.substr(0, 255) + "] [" + blanks.substr(0, 255) + "]");
    EXPECT_EQ(run_ops(input, "tte"), "[" + blanks.substr(0, 90) + "\x1a" + "end] [] T");
}

// Standard input on a TCP connection that the sender resets mid-file: the
// reset is a read fault, never the end of the file, so that "1 2 3 4 5 6",
// cut from "1 2 3 4 5 65", is not read as a whole file.
TEST(SocketInput, AConnectionResetIsAFaultNotTheEnd) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int sender = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(sender, reinterpret_cast<sockaddr*>(&address), size), 0);
    const int receiver = accept(listener, nullptr, nullptr);
    ASSERT_GE(receiver, 0);
    const std::string sent = "1 2 3 4 5 6";
    ASSERT_EQ(write(sender, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    usleep(20000);
    // A close with a zero linger time sends a reset instead of the end.
    const linger reset{1, 0};
    ASSERT_EQ(setsockopt(sender, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    close(sender);
    usleep(20000);

    TextInput input{};
    attach_input(input, receiver);
    take_io_status();
    IoStatus status = 0;
    for (int k = 1; k <= 6 && status == 0; ++k) {
        read_int(input);
        status = take_io_status();
    }
    EXPECT_NE(status, 0);
    close(receiver);
    close(listener);
}

} // namespace
