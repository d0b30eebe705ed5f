// The program-wide state: the task's subjects and whether a plan exists.
#pragma once
#include <cstdint>
#include "text.h"

constexpr int16_t MAX_SUBJECTS = 10;
constexpr int16_t MAX_EXAM_DAYS = 10;

struct Subject {
    Text name; // the whole name line, blanks and case as read
    int16_t study_time;
    int16_t day_count;
    int16_t exam_days[MAX_EXAM_DAYS + 1]; // 1..day_count, in input order
    bool taken;
};

extern int16_t subject_count;                 // below 1: an empty table
extern Subject subjects[MAX_SUBJECTS + 1];    // 1..subject_count
extern bool solvable;                         // false when the jury says "EI SAA"
