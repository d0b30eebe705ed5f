// The steps of one run, in order; each may end the program.
#include "pathvalid.h"

#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "steps.h"
#include "test_overview.h"

namespace pathvalid {

void run() {
    take_overview_option(usage_roles);
    require_arg_count(input_argument, usage_roles);
    pathcheck::read_points();
    check_points();
    require_jury_ok();
    accept_valid_test();
}

} // namespace pathvalid
