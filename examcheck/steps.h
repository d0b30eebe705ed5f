// The steps of one run, in the order run() calls them; each may stop the program.
#pragma once
#include "examcheck.h"

namespace examcheck {

void read_subjects();     // the task's input file, strict mode
void read_model_answer(); // whether a plan exists, strict mode
void check_output();      // the contestant's file, polled mode

} // namespace examcheck
