// The local time of day, as the speed test measures with it.
#pragma once
#include <cstdint>

constexpr double seconds_per_day = 86400;

// Hour 0-23, minute, second and hundredths 0-99 (milliseconds div 10, cut).
void get_time_of_day(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

// Seconds since local midnight, in whole hundredths.
double seconds_of_day();

// The time from start to end, both times of day. An end before the start
// means the run went past midnight, so a day is added instead of giving a
// negative time.
double elapsed_seconds(double start_time, double end_time);
