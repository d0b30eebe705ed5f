// The steps of one run, in order; each may end the program.
#include "pathvalid.h"

#include "judging.h"
#include "messages.h"
#include "points.h"

namespace pathvalid {

void run() {
    require_arg_count(input_argument, usage_roles);
    read_points();
    check_points();
    accept_answer();
}

} // namespace pathvalid
