// The program-wide state: the task's subjects and whether a plan exists,
// what the judging of the answer found, and the two lookups in the subject
// table.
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
    // Its exam in the contestant's plan, once judged whole: its place in the
    // order taken (0 while not taken) and its day.
    int16_t place;
    int16_t exam_day;
};

extern int16_t subject_count;              // below 1: an empty table
extern Subject subjects[max_subjects + 1]; // 1..subject_count
extern bool solvable;                      // false when the jury says "EI SAA"

// The exam a plan is rejected at, after those judged whole, kept at the
// moment of the finding for a host that shows the verdict after the run.
enum class Finding : uint8_t { none, unknown_subject, repeated_exam, unknown_exam_day, short_study_time };
struct RejectedExam {
    Finding finding;
    int16_t subject; // the subject its line names; 0 for unknown_subject
    int16_t day;     // unknown_exam_day, short_study_time: the day read
    Text line;       // unknown_subject: the line that names no subject
};
extern RejectedExam rejected_exam;

// The answer's line 1 where no plan exists, once read.
extern Text impossible_line;
extern bool impossible_line_read;

// Index of the first subject named exactly `name`, or -1.
int16_t find_subject(const Text& name);

// Whether `day` is one of the listed exam days of subject `index`.
bool is_exam_day(int16_t index, int16_t day);

// Puts the tables back as a fresh process has them, for a host that runs the
// checker again in the same process.
void reset_subjects();

} // namespace examcheck
