// The steps of one run, in the order run() calls them; each may stop the program.
#pragma once
#include "pathcheck.h"

namespace pathcheck {

void read_points(); // the task's input file, strict mode
void read_path();   // the contestant's file, polled mode
void check_path();  // repeated points, then crossing edges

} // namespace pathcheck
