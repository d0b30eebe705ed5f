// The in-memory spill on its own: when its table is full and the file for
// the rest cannot be had, a write takes what the table holds and the next
// one fails with the file's fault, while what was taken reads back whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "compact_spill.h"

namespace {

int open_fails() {
    errno = EMFILE;
    return -1;
}
bool never_written(int, const uint8_t*, size_t, int64_t) { return false; }
int64_t never_read(int, uint8_t*, size_t, int64_t) { return -1; }
void never_closed(int) {}

const SpillFile no_file = {open_fails, never_written, never_read, never_closed};

TEST(CompactSpill, TableFullWithoutAFileTakesWhatFitsThenFails) {
    intptr_t spill = 0;
    ASSERT_TRUE(compact_spill_open(&spill, &no_file));
    // Lines that differ from the one before, one unit each: more than the table holds.
    std::string bytes;
    for (int k = 0; k < compact_spill_units + 100; ++k) bytes += k % 2 ? "a\n" : "b\n";
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());

    const int64_t taken = compact_spill_write(spill, data, bytes.size());
    ASSERT_GT(taken, 0);
    ASSERT_LT(taken, static_cast<int64_t>(bytes.size()));
    errno = 0;
    EXPECT_EQ(compact_spill_write(spill, data + taken, bytes.size() - static_cast<size_t>(taken)), -1);
    EXPECT_EQ(errno, EMFILE);

    ASSERT_EQ(compact_spill_seek(spill, 0), 0);
    std::string back(bytes.size(), '\0');
    EXPECT_EQ(compact_spill_read(spill, reinterpret_cast<uint8_t*>(back.data()), back.size()), taken);
    EXPECT_EQ(back.substr(0, static_cast<size_t>(taken)), bytes.substr(0, static_cast<size_t>(taken)));
    compact_spill_close(spill);
}

} // namespace
