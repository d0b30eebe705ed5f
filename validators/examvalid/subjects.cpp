#include "subjects.h"

#include "checkrt.h"
#include "examvalid.h"
#include "jury_file.h"
#include "messages.h"

namespace examvalid {

int16_t subject_count;
Subject subjects[max_subjects + 1];

namespace {

// Refuses a name that an earlier subject bears: the checker would always
// find the earlier one, and the later subject could never be taken.
void require_new_name(int i) {
    for (int j = 1; j < i; ++j)
        if (same_text(subjects[j].name, subjects[i].name))
            jury_file::refuse_at(jury_file::token_line(), same_name_start, j, same_name_end);
}

void read_subject(int i) {
    Subject& subject = subjects[i];
    subject.name = jury_file::read_whole_line(name_name);
    require_new_name(i);
    subject.study_time = static_cast<int16_t>(jury_file::read_number_in(study_time_name, 0, INT16_MAX));
    jury_file::skip_rest_of_line();
    subject.day_count = static_cast<int16_t>(jury_file::read_number_in(day_count_name, 0, max_exam_days));
    for (int j = 1; j <= subject.day_count; ++j)
        subject.exam_days[j] = static_cast<int16_t>(jury_file::read_number_in(day_name, 1, INT16_MAX));
    jury_file::skip_rest_of_line();
}

} // namespace

// Each read stands where the checker's does: N with the rest of line 1
// skipped; per subject the name line right after the previous record, the
// study time with the rest of its line skipped, the day count and the days
// with the rest of the last one's line skipped.
void read_subjects() {
    jury_file::open(arg(input_argument));
    subject_count = static_cast<int16_t>(jury_file::read_number_in(subject_count_name, 0, max_subjects));
    jury_file::skip_rest_of_line();
    for (int i = 1; i <= subject_count; ++i) read_subject(i);
    jury_file::close();
}

} // namespace examvalid
