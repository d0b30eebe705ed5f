/*
 * Holds the one table of subjects that the families fill and write_subjects prints. Days enter
 * through add_day, which keeps each list sorted and without repeats.
 */
#include "subjects.h"

#include "checkrt.h"

namespace examgen {

Subject subjects[max_subjects];
int subject_count;

bool add_day(Subject& subject, int32_t day) {
    if (subject.day_count == max_days) return false;
    for (int j = 0; j < subject.day_count; ++j)
        if (subject.days[j] == day) return false;
    // Kept in increasing order.
    int at = subject.day_count++;
    // Adding 5 to 3 7 12 moves 12 and 7 up one place and puts 5 at index 1.
    for (; at > 0 && subject.days[at - 1] > day; --at) subject.days[at] = subject.days[at - 1];
    subject.days[at] = day;
    return true;
}

void write_subjects() {
    write_int(subject_count);
    end_line_lf();
    for (int i = 0; i < subject_count; ++i) {
        const Subject& subject = subjects[i];
        for (int k = 0; k < subject.name_length; ++k) write_char(subject.name[k]);
        end_line_lf();
        write_int(subject.study_time);
        end_line_lf();
        // A subject without days gives a line with 0 alone, no blank after it.
        write_int(subject.day_count);
        for (int j = 0; j < subject.day_count; ++j) {
            write_char(' ');
            write_int(subject.days[j]);
        }
        end_line_lf();
    }
}

} // namespace examgen
