#include "plan_exists.h"

#include <cstdint>

#include "subjects.h"

namespace examvalid {

namespace {

using examcheck::max_exam_days;
using examcheck::max_subjects;

constexpr int32_t never = INT32_MAX;
constexpr int set_count = 1 << max_subjects;

// earliest_end[s]: the earliest day on which the exams of the subjects in
// the set s (bit i-1 for subject i) can all be over, or never. An earlier
// last exam never leaves the next one fewer days, so the earliest end of
// each set is all that a plan's rest depends on.
int32_t earliest_end[set_count];
// last_exam[s]: the subject whose exam ends the set s at its earliest end.
int8_t last_exam[set_count];

// The plan rebuilt from last_exam, in the order taken.
int16_t plan_subjects[max_subjects + 1];
int16_t plan_days[max_subjects + 1];
int16_t found_plan_length;

} // namespace

// The checker's rule: each exam on one of its subject's days, later than the
// previous exam's day plus its study time; before the first exam that day is 1.
bool plan_exists() {
    found_plan_length = 0;
    const int16_t count = examcheck::subject_count < 0 ? int16_t{0} : examcheck::subject_count;
    // The table holds no more; the checker's reading refuses such a file.
    if (count > max_subjects) return false;
    const int full = (1 << count) - 1;
    for (int s = 0; s <= full; ++s) earliest_end[s] = never;
    earliest_end[0] = 1;
    for (int s = 0; s <= full; ++s) {
        if (earliest_end[s] == never) continue;
        for (int i = 1; i <= count; ++i) {
            const int bit = 1 << (i - 1);
            if ((s & bit) != 0) continue;
            const examcheck::Subject& subject = examcheck::subjects[i];
            const int32_t after = earliest_end[s] + subject.study_time;
            // Only the listed days the table can hold.
            const int16_t days = subject.day_count > max_exam_days ? max_exam_days : subject.day_count;
            for (int j = 1; j <= days; ++j) {
                const int32_t day = subject.exam_days[j];
                if (day > after && day < earliest_end[s | bit]) {
                    earliest_end[s | bit] = day;
                    last_exam[s | bit] = static_cast<int8_t>(i);
                }
            }
        }
    }
    if (earliest_end[full] == never) return false;
    // Each set's last exam came after the earliest end of the set without
    // it, so walking back from the full set gives a plan that keeps the rule.
    int s = full;
    for (int16_t k = count; k >= 1; --k) {
        const int16_t i = last_exam[s];
        plan_subjects[k] = i;
        plan_days[k] = static_cast<int16_t>(earliest_end[s]);
        s &= ~(1 << (i - 1));
    }
    found_plan_length = count;
    return true;
}

int16_t plan_length() { return found_plan_length; }

int16_t plan_subject(int16_t i) { return i >= 1 && i <= found_plan_length ? plan_subjects[i] : 0; }

int16_t plan_day(int16_t i) { return i >= 1 && i <= found_plan_length ? plan_days[i] : 0; }

} // namespace examvalid
