#include "subjects.h"

namespace examcheck {

int16_t subject_count;
Subject subjects[max_subjects + 1];
bool solvable;

void reset_subjects() {
    subject_count = 0;
    for (Subject& subject : subjects) subject = Subject{};
    solvable = false;
}

} // namespace examcheck
