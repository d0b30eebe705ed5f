// Real numbers as the program writes them, and the measured interval.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "checkrt.h"
#include "platform.h"
#include "time_of_day.h"
#include "write_real.h"

namespace {

// What write_real puts on standard output, caught in a temporary file. The
// platform takes its standard handles afresh after each redirection.
std::string written(long double value, int width, int decimals) {
    fflush(stdout);
    FILE* capture = tmpfile();
    int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    platform_start(0, nullptr);
    write_real(value, width, decimals);
    flush_output();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    platform_start(0, nullptr);
    EXPECT_EQ(take_io_status(), 0);
    std::string bytes;
    rewind(capture);
    for (int c; (c = fgetc(capture)) != EOF;) bytes += static_cast<char>(c);
    fclose(capture);
    return bytes;
}

struct RealCase {
    long double value;
    int width;
    int decimals;
    const char* text;
};

void PrintTo(const RealCase& c, std::ostream* out) {
    *out << static_cast<double>(c.value) << ":" << c.width << ":" << c.decimals;
}

class WriteReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(WriteReal, WritesFixedNotation) {
    EXPECT_EQ(written(GetParam().value, GetParam().width, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteReal, ::testing::Values(
    // Rounding halves upward, with the carry into the integer part.
    RealCase{9.996, 0, 2, "10.00"},
    RealCase{0.999, 0, 2, "1.00"},
    RealCase{1.2345, 0, 2, "1.23"},
    RealCase{0.125L, 0, 2, "0.13"},
    // The sign stays on a negative value that rounds to zero.
    RealCase{-0.004, 0, 2, "-0.00"},
    RealCase{0, 0, 2, "0.00"},
    RealCase{0.31, 0, 2, "0.31"},
    RealCase{86399.99, 0, 2, "86399.99"},
    RealCase{12345678.9L, 0, 2, "12345678.90"},
    RealCase{-2.5, 0, 0, "-3"},
    // Padding on the left up to the width, never cutting.
    RealCase{3.14159, 8, 3, "   3.142"},
    RealCase{-12.5, 3, 1, "-12.5"},
    // Past 64 bits of integer part.
    RealCase{1e20L, 0, 2, "100000000000000000000.00"},
    RealCase{-INFINITY, 0, 2, "-inf"},
    RealCase{NAN, 5, 2, "  nan"}));

struct IntervalCase {
    double start_time;
    double end_time;
    const char* text;
};

void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.start_time << " to " << c.end_time; }

class Interval : public ::testing::TestWithParam<IntervalCase> {};

// As the program prints it: whole hundredths, never negative.
TEST_P(Interval, IsPrintedInExactHundredths) {
    EXPECT_EQ(written(elapsed_seconds(GetParam().start_time, GetParam().end_time), 0, 2), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, Interval, ::testing::Values(
    IntervalCase{100.25, 100.56, "0.31"},
    IntervalCase{45296.07, 45296.07, "0.00"},
    IntervalCase{0, 86399.99, "86399.99"},
    // Across midnight a day is added.
    IntervalCase{86399.99, 0.30, "0.31"},
    IntervalCase{86000.5, 1.25, "400.75"}));

TEST(SecondsOfDay, IsAWholeNumberOfHundredthsWithinADay) {
    double now = seconds_of_day();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, seconds_per_day);
    EXPECT_NEAR(now * 100, std::round(now * 100), 1e-6);
}

} // namespace
