/*
 * Scans the subject's days from slot 1; a day_count below 1 matches no day.
 */
#include "subjects.h"

namespace examcheck {

bool is_exam_day(int16_t index, int16_t day) {
    const Subject& subject = subjects[index];
    for (int16_t j = 1; j <= subject.day_count; j++) {
        if (subject.exam_days[j] == day) return true;
    }
    return false;
}

} // namespace examcheck
