// Checks a contestant's order of placing the cells of a grid.
#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    require_arg_count(argument_count, usage_roles);
    read_input_grid();
    read_model_answer();
    check_output();
    compare_grids();
    accept_answer();
}
