// The checkers' vocabulary under a host of the test's own: every byte the
// program writes is kept, and the program's end comes back through the
// runtime's protected run.
#include <cstring>
#include <string>

#include "input_fixture.h"
#include "judging.h"
#include "protected_run.h"

namespace {

char written[1024];
int written_length;
int room; // bytes the host still takes; then every write is refused

uint16_t keep(const uint8_t* bytes, int size, int* accepted) {
    *accepted = size < room ? size : room;
    room -= *accepted;
    std::memcpy(written + written_length, bytes, static_cast<size_t>(*accepted));
    written_length += *accepted;
    return 0;
}

const Host test_host{keep, false};

// Runs `body` as a program under the test's host. The exit code of a stop,
// -2 for any other end, or -1 when body returned.
// Nothing with a destructor may live in body's frame: the end skips it.
int run(void (*body)()) {
    written_length = 0;
    room = static_cast<int>(sizeof written);
    const ProgramEnd end = run_protected(body, 0, nullptr, &test_host);
    return end.kind == EndKind::stopped ? end.code : end.kind == EndKind::returned ? -1 : -2;
}

std::string output() { return std::string(written, static_cast<size_t>(written_length)); }

class JudgingTest : public InputTest {};

// The pieces are one line, in order; a fault still pending from a read does
// not silence it.
TEST_F(JudgingTest, RejectionWritesItsPiecesAndStopsWith1) {
    EXPECT_EQ(run([] {
        set_io_status(status_invalid_number);
        reject("Lubamatu k\x84" "ik ", int16_t{-3}, ' ', text_from("x"), 40000);
    }), 1);
    EXPECT_EQ(output(), "Lubamatu k\x84" "ik -3 x40000\r\n");
    EXPECT_EQ(pending_io_status(), 0);
}

TEST_F(JudgingTest, AcceptedIsKorrasAndExitCode0) {
    EXPECT_EQ(run([] {
        set_io_status(status_invalid_number);
        accept_answer();
    }), 0);
    EXPECT_EQ(output(), "Korras\r\n");
}

// A warning returns; a line that standard output refused leaves no status
// behind, so that the next read of the answer does not take it for its own.
TEST_F(JudgingTest, WarningGoesOnAndTakesTheStatusAfterItself) {
    EXPECT_EQ(run([] { warn_extra_on_line(4); }), -1);
    EXPECT_EQ(output(), "Liigsed s\x81" "mbolid 4. rea l\xE4" "pus\r\n");
    EXPECT_EQ(run([] {
        room = 3;
        warn(extra_at_end);
    }), -1);
    EXPECT_EQ(output(), "Lii");
    EXPECT_EQ(pending_io_status(), 0);
}

// After the answer only blanks and line ends pass without the warning; the
// file is closed either way.
TEST_F(JudgingTest, AnswerEndWarnsOfAnythingButBlanks) {
    struct Case {
        const char* rest;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {" \r\n\t\r\n", ""},
        {"\r\n x", "Liigsed s\x81" "mbolid faili l\xE4" "pus\r\n"},
    };
    static TextInput* file;
    file = &input;
    for (const Case& c : cases) {
        open_with(std::string("7") + c.rest);
        ASSERT_EQ(read_int(input), 7);
        EXPECT_EQ(run([] { check_answer_end(*file); }), -1);
        EXPECT_EQ(output(), c.written) << c.rest;
        EXPECT_FALSE(input.open);
    }
}

} // namespace
