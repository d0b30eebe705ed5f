// A spill whose table is full and whose temporary file cannot be had (no
// descriptor is left): the append fails with the platform's code for it,
// and what the table took reads back whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>

#include "spill.h"

namespace {

TEST(Spill, NoFileForTheRestIsAFaultOfItsOwn) {
    Spill spill;
    spill_open(spill);
    ASSERT_NE(spill.table.table, -1);
    std::string bytes;
    for (int k = 0; k < spill_table_units + 100; ++k) bytes += k % 2 ? "a\n" : "b\n";

    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit none = files;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const uint16_t code = spill_append(spill, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    EXPECT_EQ(code, 4); // too many open files
    EXPECT_EQ(spill.file, no_handle);

    const int64_t taken = spill_tell(spill);
    ASSERT_GT(taken, 0);
    std::string back;
    spill_seek(spill, 0);
    uint8_t buffer[256];
    int got = 0;
    while (spill_read(spill, buffer, sizeof buffer, &got) == 0 && got > 0) back.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(got));
    EXPECT_EQ(back, bytes.substr(0, static_cast<size_t>(taken)));
    spill_close(spill);
}

} // namespace
