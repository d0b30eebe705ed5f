// The subjects of the file being made.
#pragma once
#include <cstdint>

namespace examgen {

constexpr int max_subjects = 10;
constexpr int max_days = 10;
constexpr int max_name_length = 255;
constexpr int32_t last_day = 32767;

struct Subject {
    uint8_t name[max_name_length];
    int name_length;
    int32_t study_time;
    int32_t days[max_days];
    int day_count;
};

extern Subject subjects[max_subjects];
extern int subject_count;

// Adds `day` to the subject's days unless it is there already or the list is
// full; tells whether it was added.
bool add_day(Subject& subject, int32_t day);

// Writes the count's line, then each subject: its name, its study time,
// its days in increasing order after their count.
void write_subjects();

} // namespace examgen
