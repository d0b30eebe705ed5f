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
template <typename Reads>
void read_subject(TextInput& input, Subject& subject) {
    subject.name = Reads::name(input, name_read);
    subject.study_time = static_cast<int16_t>(Reads::number(input, study_time_read));
    Reads::skip_line(input);
    subject.day_count = static_cast<int16_t>(Reads::number(input, day_count_read));
    require_io_ok();
    if (subject.day_count > max_exam_days) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t days = subject.day_count;
    for (int16_t j = 1; j <= days; j++) {
        Reads::separator(input, Separator::space);
        subject.exam_days[j] = static_cast<int16_t>(Reads::number(input, day_read));
    }
    Reads::skip_line(input);
    subject.place = 0;
}

template <typename Reads>
void read_subjects_by() {
    TextInput input;
    open_jury_file(input, input_argument);
    subject_count = static_cast<int16_t>(Reads::number(input, subject_count_read));
    Reads::skip_line(input);
    if (subject_count > max_subjects) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        read_subject<Reads>(input, subjects[i]);
    }
    close_jury_file(input);
}

} // namespace

// The validators read the file by the same procedure.
void read_subjects() {
    if (validating_jury_files()) read_subjects_by<ValidatingReads>();
    else read_subjects_by<CheckingReads>();
}

} // namespace examcheck
