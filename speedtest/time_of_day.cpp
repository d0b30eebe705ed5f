/*
 * Reads the local clock once per call and reduces it to seconds since midnight, so two readings
 * subtract directly.
 */
#include "time_of_day.h"

#include "platform.h"

void get_time_of_day(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths) {
    LocalTime now = platform_local_time();
    hour = now.hour;
    minute = now.minute;
    second = now.second;
    hundredths = static_cast<uint16_t>(now.milliseconds / 10);
}

double seconds_of_day() {
    uint16_t hour, minute, second, hundredths;
    get_time_of_day(hour, minute, second, hundredths);
    // 01:02:03.45 gives 3600 + 120 + 3 + 0.45 = 3723.45.
    long double sum = hour * 3600.0L + minute * 60.0L + second + hundredths / 100.0L;
    return static_cast<double>(sum);
}

double elapsed_seconds(double start_time, double end_time) {
    double difference = end_time - start_time;
    // From 86390 to 5 gives -86385, plus a day 15; whole days in a longer run are lost.
    if (difference < 0) difference += seconds_per_day;
    return difference;
}
