// The phases of one run, in the order main calls them; each may stop the program.
#pragma once

void read_points(); // the task's input file, strict mode
void read_path();   // the contestant's file, polled mode
void check_path();  // repeated points, then crossing edges
