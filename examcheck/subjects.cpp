/*
 * Shared state, zeroed at start; subjects are stored from slot 1.
 */
#include "subjects.h"

int16_t subject_count;
Subject subjects[max_subjects + 1];
bool solvable;
