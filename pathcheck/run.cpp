// The steps of one run, in order; each may end the program.
#include "pathcheck.h"

#include "judging.h"
#include "messages.h"
#include "steps.h"

namespace pathcheck {

void run() {
    require_arg_count(argument_count, usage_roles);
    read_points();
    read_path();
    check_path();
    accept_answer();
}

} // namespace pathcheck
