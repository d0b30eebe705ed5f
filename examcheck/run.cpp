// The steps of one run, in order; each may end the program.
#include "examcheck.h"

#include "judging.h"
#include "messages.h"
#include "steps.h"

namespace examcheck {

void run() {
    require_arg_count(argument_count, usage_roles);
    read_subjects();
    read_model_answer();
    check_output();
    accept_answer();
}

} // namespace examcheck
