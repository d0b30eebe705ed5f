#include "subjects.h"

int16_t subject_count;
Subject subjects[MAX_SUBJECTS + 1];
bool solvable;
