// The steps of one run, in the order run() calls them; each may stop the program.
#pragma once
#include "cellcheck.h"

namespace cellcheck {

void read_input_grid();   // the task's input file, strict mode
void read_model_answer(); // whether an order exists, strict mode
void check_output();      // the contestant's file, polled mode, replayed
void compare_grids();     // the replayed grid against the task's

} // namespace cellcheck
