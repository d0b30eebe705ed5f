// The steps of one run, in order; each may end the program.
#include "examvalid.h"

#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "subjects.h"

namespace examvalid {

void run() {
    if (arg_count() != input_argument && arg_count() != model_argument) require_arg_count(model_argument, usage_roles);
    read_subjects();
    if (arg_count() == model_argument) check_model_answer();
    accept_answer();
}

} // namespace examvalid
