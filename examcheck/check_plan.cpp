// The plan form: one subject line and one day line per exam, exactly as many
// exams as subjects.
#include "answer_forms.h"
#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

namespace {

// Exam i stands on two lines of its own: its subject on line 2i - 1, its day
// on line 2i.
int32_t day_line(int16_t exam) { return 2 * int32_t{exam}; }

// Keeps the exam of a rejection; cold, as the rejection is.
[[gnu::noinline, gnu::cold]] void keep_rejected_exam(Finding finding, int16_t subject, int16_t day) {
    rejected_exam.finding = finding;
    rejected_exam.subject = subject;
    rejected_exam.day = day;
}

} // namespace

void check_plan(TextInput& output) {
    // The first exam counts from day 1, not 0.
    int16_t prev_exam_day = 1;
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        const Text line = read_text(output, max_text_length);
        skip_line(output);
        require_read_ok(answer_argument);
        const int16_t index = find_subject(line);
        if (index < 0) {
            keep_rejected_exam(Finding::unknown_subject, 0, 0);
            rejected_exam.line = line;
            reject(unknown_subject, line);
        }
        Subject& subject = subjects[index];
        if (subject.place != 0) {
            keep_rejected_exam(Finding::repeated_exam, index, 0);
            reject(repeated_exam, subject.name);
        }
        const int16_t day = static_cast<int16_t>(read_int(output));
        require_read_ok(answer_argument);
        if (!seek_eoln(output)) warn_extra_on_line(day_line(i));
        // Its status is not taken here: a fault is taken by the next message,
        // or found by the next read.
        skip_line(output);
        if (!is_exam_day(index, day)) {
            keep_rejected_exam(Finding::unknown_exam_day, index, day);
            reject(unknown_exam_day_start, day, unknown_exam_day_end, subject.name);
        }
        if (int32_t{day} <= int32_t{prev_exam_day} + int32_t{subject.study_time}) {
            keep_rejected_exam(Finding::short_study_time, index, day);
            reject(short_study_time, subject.name);
        }
        subject.place = i;
        subject.exam_day = day;
        prev_exam_day = day;
    }
}

} // namespace examcheck
