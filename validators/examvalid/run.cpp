// The steps of one run, in order; each may end the program.
#include "examvalid.h"

#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "model_answer.h"
#include "plan_exists.h"
#include "steps.h"
#include "subjects.h"
#include "test_overview.h"

namespace examvalid {

void run() {
    // Comes first because given() and the count check must see files alone: an option, its file
    // name and one input file, three arguments, become one.
    take_overview_option(usage_roles);
    if (!model_answer::given()) require_arg_count(model_answer::input_argument, usage_roles);
    examcheck::read_subjects();
    check_names();
    require_jury_ok();
    if (model_answer::given()) {
        examcheck::read_model_answer();
        model_answer::check_first_line(examcheck::solvable, plan_exists(), plan_exists_text, no_plan_text);
        // Returns for a model answer of one line or an accepted whole one, so the run still
        // reaches accept_valid_test().
        model_answer::judge_whole(examcheck::answer_argument, examcheck::check_output);
    }
    accept_valid_test();
}

} // namespace examvalid
