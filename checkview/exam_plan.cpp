/*
 * Walks the answer's pairs of lines, a subject's name and then a day, filling plan_exams from 1 up
 * to plan_exam_count. The first line is also kept by itself, since it may name no subject. A
 * failed read of a name or day, or a name outside the table, ends the walk and keeps what was
 * stored.
 */
#include "exam_plan.h"

#include "checkrt.h"
#include "examcheck.h"
#include "regular_file.h"

using namespace examcheck;

PlannedExam plan_exams[table_subjects + 1];
int plan_exam_count;
Text plan_first_line;
bool plan_line_read;

void read_plan(int accepted_exams) {
    take_io_status();
    if (!is_regular_file(arg(answer_argument))) return;
    TextInput output;
    open_input(output, arg(answer_argument));
    if (take_io_status() != 0) return;
    // With 3 exams accepted out of 10 subjects, last is 4.
    const int last = solvable ? (subject_count < accepted_exams + 1 ? subject_count : accepted_exams + 1) : 1;
    for (int i = 1; i <= last && i <= table_subjects; ++i) {
        const Text line = read_text(output, max_text_length);
        skip_line(output);
        if (take_io_status() != 0) break;
        if (i == 1) {
            plan_first_line = line;
            plan_line_read = true;
        }
        if (!solvable) break;
        const int16_t index = find_subject(line);
        if (index < 1 || index > table_subjects) break;
        // Stored before the day is read, so an exam whose day cannot be read still counts, with
        // has_day false.
        plan_exams[i] = PlannedExam{index, 0, false};
        plan_exam_count = i;
        const int16_t day = static_cast<int16_t>(read_int(output));
        if (take_io_status() != 0) break;
        plan_exams[i].day = day;
        plan_exams[i].has_day = true;
        seek_eoln(output);
        skip_line(output);
        take_io_status();
    }
    close_input(output);
    take_io_status();
}
