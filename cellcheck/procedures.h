// The steps of a run, in the order main calls them; each may stop the program.
#pragma once
#include <cstdint>

void read_input_grid();
void read_model_answer();
void check_output();
void compare_grids();
