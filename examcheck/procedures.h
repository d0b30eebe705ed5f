// The steps of a run and the lookups that judge one exam; the steps may stop
// the program.
#pragma once
#include <cstdint>
#include "text_input.h"
#include "text.h"

void read_subjects();
void read_model_answer();
void check_output();

// The two forms of a contestant's answer, read from the open file.
void check_plan(TextInput& output);
void check_impossible(TextInput& output);

// Index of the first subject named exactly `name`, or -1.
int16_t find_subject(const Text& name);

// Whether `day` is one of the listed exam days of subject `index`.
bool is_exam_day(int16_t index, int16_t day);
