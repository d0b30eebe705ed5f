// The steps of one run, in the order main calls them; each may stop the program.
#pragma once

// The program's arguments: the task's input file, then the contestant's file.
constexpr int argument_count = 2;
constexpr int input_argument = 1;
constexpr int answer_argument = 2;

void read_points(); // the task's input file, strict mode
void read_path();   // the contestant's file, polled mode
void check_path();  // repeated points, then crossing edges
