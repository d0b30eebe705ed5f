// The steps of one run, in order: the search is the validator's own, which
// keeps the plan it finds.
#include "examsolve.h"

#include "checkrt.h"
#include "plan_exists.h"
#include "steps.h"
#include "subjects.h"

namespace examsolve {

namespace {

// The checker's input argument, named empty: its reading opens standard input.
const Text exam_input_name = {0, {}};

} // namespace

void run() {
    supply_arguments(examcheck::input_argument, &exam_input_name);
    examcheck::read_subjects();
    if (examvalid::plan_exists()) {
        for (int16_t k = 1; k <= examvalid::plan_length(); ++k) {
            write_text(examcheck::subjects[examvalid::plan_subject(k)].name);
            end_line();
            write_int(examvalid::plan_day(k));
            end_line();
        }
    } else {
        write_text(impossible_answer);
        end_line();
    }
    require_io_ok();
    stop_program(0);
}

} // namespace examsolve
