// The one sticky status: the first fault stays, every read does nothing and
// gives its neutral result until the status is taken.
#include <string>

#include "input_fixture.h"

namespace {

// While 106 is pending nothing moves; once taken, reading goes on where it was.
TEST_F(InputTest, PendingStatusFreezesEveryRead) {
    open_with("x 12 34\r\nrest");
    run_ops(input, "i");
    ASSERT_EQ(pending_io_status(), 106);
    EXPECT_EQ(run_ops(input, "ietnsc"), "0!106 T!106 []!106 T!106 s!106 c!106");
    EXPECT_TRUE(input.open);
    EXPECT_EQ(run_ops(input, "kiisti"), "k106 12 34 s [rest] 0!106");
}

// A later fault never replaces the first one.
TEST_F(InputTest, FirstFaultIsKept) {
    TextInput closed{};
    open_with("");
    EXPECT_EQ(run_ops(input, "i"), "0!106");
    EXPECT_EQ(run_ops(closed, "iekn"), "0!106 T!106 k106 T!103");
    EXPECT_EQ(take_io_status(), 103);
    EXPECT_EQ(take_io_status(), 0);
}

// open_input only binds the name while a status is pending.
TEST_F(InputTest, OpenWhilePendingOnlyBindsName) {
    std::string path = write_file("data.txt", "5");
    set_io_status(106);
    open_input(input, text_of(path));
    EXPECT_FALSE(input.open);
    EXPECT_EQ(string_of(input.name), path);
    EXPECT_EQ(take_io_status(), 106);
    EXPECT_EQ(run_ops(input, "i"), "0!103");
}

TEST_F(InputTest, MissingFileStatusIsTakenOnce) {
    open_input(input, text_of((folder / "missing.txt").string()));
    EXPECT_FALSE(input.open);
    EXPECT_EQ(take_io_status(), 2);
    EXPECT_EQ(take_io_status(), 0);
}

// Every read and close of a closed input reports 103 with its neutral result.
TEST_F(InputTest, ClosedInputGives103) {
    const char* ops[] = {"i", "e", "n", "t", "s", "c"};
    const char* traces[] = {"0!103", "T!103", "T!103", "[]!103", "s!103", "c!103"};
    for (int k = 0; k < 6; ++k) {
        TextInput never_opened{};
        EXPECT_EQ(run_ops(never_opened, ops[k]), traces[k]);
        take_io_status();
    }
    open_with("1 2");
    EXPECT_EQ(run_ops(input, "icikc"), "1 c 0!103 k103 c!103");
}

} // namespace
