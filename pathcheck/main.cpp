// Checks a contestant's closed path through the task's points.
#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    require_arg_count(argument_count, usage_roles);
    read_points();
    read_path();
    check_path();
    accept_answer();
}
