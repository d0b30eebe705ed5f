// Standard output on a UTF-8 terminal that takes only part of each write
// (non-blocking, read slowly): every byte must arrive converted once, none
// lost and none repeated, whatever the write cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "code_page_850.h"
#include "platform.h"

namespace {

TEST(TerminalText, ShortWritesToAUtf8TerminalLoseAndRepeatNothing) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios modes{};
    ASSERT_EQ(tcgetattr(slave, &modes), 0);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST); // the bytes as written
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &modes), 0);

    std::string text, expected;
    for (int i = 0; i < 60000; ++i) {
        const auto byte = static_cast<uint8_t>(i * 37 % 256);
        text += static_cast<char>(byte);
        uint8_t utf8[3];
        expected.append(reinterpret_cast<char*>(utf8), static_cast<size_t>(utf8_of_code_page_850(byte, utf8)));
    }

    std::string screen;
    std::thread reader([&] {
        char chunk[700];
        // Ends when the screen stays still for a while: a lost byte leaves
        // it short of the expected length for ever.
        pollfd ready{master, POLLIN, 0};
        while (screen.size() < expected.size() && poll(&ready, 1, 2000) == 1) {
            ssize_t n = read(master, chunk, sizeof chunk);
            if (n <= 0) break;
            screen.append(chunk, static_cast<size_t>(n));
            usleep(200);
        }
    });

    const char* language = getenv("LANG");
    const std::string saved_language = language != nullptr ? language : "";
    const int saved_output = dup(STDOUT_FILENO);
    dup2(slave, STDOUT_FILENO);
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("LANG", "et_EE.UTF-8", 1);
    char name[] = "runtime_tests";
    char* argv[] = {name, nullptr};
    platform_start(1, argv);

    int done = 0;
    uint16_t code = 0;
    while (done < static_cast<int>(text.size()) && code == 0) {
        const int size = static_cast<int>(text.size()) - done;
        int accepted = 0;
        code = platform_write(platform_standard_output(), reinterpret_cast<const uint8_t*>(text.data()) + done,
                              size, &accepted);
        if (accepted <= 0) break;
        done += accepted;
    }

    dup2(saved_output, STDOUT_FILENO);
    close(saved_output);
    if (language != nullptr) setenv("LANG", saved_language.c_str(), 1);
    else unsetenv("LANG");
    platform_start(1, argv); // decides again for the restored output
    reader.join();
    close(slave);
    close(master);

    EXPECT_EQ(code, 0);
    EXPECT_EQ(done, static_cast<int>(text.size()));
    EXPECT_TRUE(screen == expected) << screen.size() << " bytes on the screen, " << expected.size() << " expected";
}

} // namespace
