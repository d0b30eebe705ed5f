// The program-wide table of the task's subjects, as the validator read them.
#pragma once
#include <cstdint>
#include "text.h"

namespace examvalid {

// The checker's tables: 10 subjects of 10 exam days.
constexpr int max_subjects = 10;
constexpr int max_exam_days = 10;

struct Subject {
    Text name;
    int16_t study_time;
    int16_t day_count;
    int16_t exam_days[max_exam_days + 1];
};

extern int16_t subject_count;
extern Subject subjects[max_subjects + 1];

void read_subjects();     // refuses the first fault of reading, in file order
bool plan_exists();       // whether any plan passes the checker's rules
void check_model_answer(); // refuses a model answer that names the wrong outcome

} // namespace examvalid
