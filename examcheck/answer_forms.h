// The two forms of a contestant's answer, read from the open file; each
// may stop the program.
#pragma once
#include "text_input.h"

namespace examcheck {

// A plan: the exam of every subject, in the order taken.
void check_plan(TextInput& output);

// The line "EI SAA": no plan exists.
void check_impossible(TextInput& output);

} // namespace examcheck
