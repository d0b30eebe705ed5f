// Whether the task's subjects have any plan at all, and the plan found, for
// a solver that prints one.
#pragma once
#include <cstdint>

namespace examvalid {

// Reads examcheck's subject table. No subject: the empty plan.
bool plan_exists();

// The plan that the last plan_exists() found: exams 1..plan_length() in the
// order taken, each its subject's number and its day; 0 exams when it found
// none.
int16_t plan_length();
int16_t plan_subject(int16_t i);
int16_t plan_day(int16_t i);

} // namespace examvalid
