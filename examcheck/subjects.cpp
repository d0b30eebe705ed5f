/*
 * Defines the state the run's steps share, and its reset.
 */
#include "subjects.h"

namespace examcheck {

int16_t subject_count;
Subject subjects[max_subjects + 1];
bool solvable;
RejectedExam rejected_exam;
Text impossible_line;
bool impossible_line_read;

void reset_subjects() {
    subject_count = 0;
    // Clears the whole array, so slots past the next subject_count hold nothing stale.
    for (Subject& subject : subjects) subject = Subject{};
    solvable = false;
    rejected_exam = RejectedExam{};
    impossible_line = Text{};
    impossible_line_read = false;
}

} // namespace examcheck
