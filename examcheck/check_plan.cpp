// The plan form: one subject line and one day line per exam, exactly as many
// exams as subjects.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"
#include "subjects.h"

void check_plan(TextInput& output) {
    // The first exam counts from day 1, not 0.
    int16_t prev_exam_day = 1;
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        const Text line = read_text(output, max_text_length);
        skip_line(output);
        if (take_io_status() != 0) {
            write_read_fault();
            stop_program(1);
        }
        const int16_t index = find_subject(line);
        if (index < 0) {
            write_unknown_subject(line);
            stop_program(1);
        }
        Subject& subject = subjects[index];
        if (subject.taken) {
            write_repeated_exam(subject.name);
            stop_program(1);
        }
        const int16_t day = static_cast<int16_t>(read_int(output));
        if (take_io_status() != 0) {
            write_read_fault();
            stop_program(1);
        }
        if (!seek_eoln(output)) {
            write_line_extra(2 * int32_t{i});
        }
        // Its status is not taken here; a fault shows at the next read.
        skip_line(output);
        if (!is_exam_day(index, day)) {
            write_unknown_exam_day(day, subject.name);
            stop_program(1);
        }
        if (int32_t{day} <= int32_t{prev_exam_day} + int32_t{subject.study_time}) {
            write_short_study_time(subject.name);
            stop_program(1);
        }
        subject.taken = true;
        prev_exam_day = day;
    }
}
