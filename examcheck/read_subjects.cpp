// Reads the task's subjects; a fault in this jury file ends the run with a
// report, and so does a file that does not fit the tables: like a failed
// bounds check.
#include "checkrt.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

namespace {

// Per subject: its name line, right after the previous record, never
// searched for; its study time, the rest of that line skipped; the day
// count and the days, the rest of the last one's line skipped.
void read_subject(TextInput& input, Subject& subject) {
    subject.name = read_jury_name(input, name_read);
    subject.study_time = static_cast<int16_t>(read_jury_int(input, study_time_read));
    skip_jury_line(input);
    subject.day_count = static_cast<int16_t>(read_jury_int(input, day_count_read));
    if (subject.day_count > max_exam_days) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t days = subject.day_count;
    for (int16_t j = 1; j <= days; j++) {
        read_jury_separator(input, Separator::space);
        subject.exam_days[j] = static_cast<int16_t>(read_jury_int(input, day_read));
    }
    skip_jury_line(input);
    subject.place = 0;
}

} // namespace

void read_subjects() {
    TextInput input;
    open_jury_file(input, input_argument);
    subject_count = static_cast<int16_t>(read_jury_int(input, subject_count_read));
    skip_jury_line(input);
    if (subject_count > max_subjects) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        read_subject(input, subjects[i]);
    }
    close_jury_file(input);
}

} // namespace examcheck
