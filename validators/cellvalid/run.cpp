// The steps of one run, in order; each may end the program.
#include "cellvalid.h"

#include "checkrt.h"
#include "grid.h"
#include "judging.h"
#include "messages.h"

namespace cellvalid {

void run() {
    if (arg_count() != input_argument && arg_count() != model_argument) require_arg_count(model_argument, usage_roles);
    read_grid();
    if (arg_count() == model_argument) check_model_answer();
    accept_answer();
}

} // namespace cellvalid
