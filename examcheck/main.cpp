// Checks a contestant's exam plan, or its claim that no plan exists.
#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    require_arg_count(argument_count, usage_roles);
    read_subjects();
    read_model_answer();
    check_output();
    accept_answer();
}
