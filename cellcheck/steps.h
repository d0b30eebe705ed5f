// The steps of one run, in the order main calls them; each may stop the program.
#pragma once

// The program's arguments: the task's input file, the jury's model answer,
// then the contestant's file.
constexpr int argument_count = 3;
constexpr int input_argument = 1;
constexpr int model_argument = 2;
constexpr int answer_argument = 3;

void read_input_grid();   // the task's input file, strict mode
void read_model_answer(); // whether an order exists, strict mode
void check_output();      // the contestant's file, polled mode, replayed
void compare_grids();     // the replayed grid against the task's
