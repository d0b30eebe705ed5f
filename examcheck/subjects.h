// The program-wide state: the task's subjects and whether a plan exists, and
// the two lookups in the subject table.
#pragma once
#include <cstdint>
#include "text.h"

namespace examcheck {

constexpr int16_t max_subjects = 10;
constexpr int16_t max_exam_days = 10;

struct Subject {
    Text name; // the whole name line, blanks and case as read
    int16_t study_time;
    int16_t day_count;
    int16_t exam_days[max_exam_days + 1]; // 1..day_count, in input order
    bool taken;
};

extern int16_t subject_count;              // below 1: an empty table
extern Subject subjects[max_subjects + 1]; // 1..subject_count
extern bool solvable;                      // false when the jury says "EI SAA"

// Index of the first subject named exactly `name`, or -1.
int16_t find_subject(const Text& name);

// Whether `day` is one of the listed exam days of subject `index`.
bool is_exam_day(int16_t index, int16_t day);

// Puts the table back as a fresh process has it, for a host that runs the
// checker again in the same process.
void reset_subjects();

} // namespace examcheck
