// Reads the task's subjects; a fault in this jury file ends the run with a
// report.
#include "checkrt.h"
#include "procedures.h"
#include "subjects.h"

// The number of a range fault: a jury file that does not fit the tables.
constexpr uint16_t table_overflow = fault_range_check;

static void read_subject(TextInput& input, Subject& subject) {
    // The name is the very next line, whatever it holds; never searched for.
    subject.name = read_text(input, max_text_length);
    skip_line(input);
    require_io_ok();
    subject.study_time = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    subject.day_count = static_cast<int16_t>(read_int(input));
    require_io_ok();
    if (subject.day_count > MAX_EXAM_DAYS) {
        runtime_error(table_overflow, this_place());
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

void read_subjects() {
    TextInput input;
    open_input(input, arg(1));
    require_io_ok();
    subject_count = static_cast<int16_t>(read_int(input));
    skip_line(input);
    require_io_ok();
    if (subject_count > MAX_SUBJECTS) {
        runtime_error(table_overflow, this_place());
    }
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        read_subject(input, subjects[i]);
    }
    close_input(input);
    require_io_ok();
}
