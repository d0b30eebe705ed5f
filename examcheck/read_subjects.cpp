// Reads the task's subjects; a fault in this jury file ends the run with a
// report, and so does a file that does not fit the tables: like a failed
// bounds check.
#include "checkrt.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

namespace {

void read_subject(TextInput& input, Subject& subject) {
    // The name is the very next line, whatever it holds; never searched for.
    subject.name = read_text(input, max_text_length);
    skip_line(input);
    require_io_ok();
    subject.study_time = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    subject.day_count = static_cast<int16_t>(read_int(input));
    require_io_ok();
    if (subject.day_count > max_exam_days) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t days = subject.day_count;
    for (int16_t j = 1; j <= days; j++) {
        subject.exam_days[j] = static_cast<int16_t>(read_int(input));
        require_io_ok();
    }
    skip_line(input);
    require_io_ok();
    subject.taken = false;
}

} // namespace

void read_subjects() {
    TextInput input;
    open_input(input, arg(input_argument));
    require_io_ok();
    subject_count = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    if (subject_count > max_subjects) {
        runtime_error(fault_range_check, this_place());
    }
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        read_subject(input, subjects[i]);
    }
    close_input(input);
    require_io_ok();
}

} // namespace examcheck
