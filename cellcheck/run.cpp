// The steps of one run, in order; each may end the program.
#include "cellcheck.h"

#include "judging.h"
#include "messages.h"
#include "steps.h"

namespace cellcheck {

void run() {
    require_arg_count(argument_count, usage_roles);
    read_input_grid();
    read_model_answer();
    check_output();
    compare_grids();
    accept_answer();
}

} // namespace cellcheck
