// The steps of one run, in order; each may end the program.
#include "cellvalid.h"

#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "model_answer.h"
#include "order_exists.h"
#include "grids.h"
#include "steps.h"
#include "test_overview.h"

namespace cellvalid {

namespace {

// The checker's judging after its reads: the moves, then the grid.
void judge_moves() {
    cellcheck::check_output();
    cellcheck::compare_grids();
}

} // namespace

void run() {
    take_overview_option(usage_roles);
    if (!model_answer::given()) require_arg_count(model_answer::input_argument, usage_roles);
    cellcheck::read_input_grid();
    require_jury_ok();
    if (model_answer::given()) {
        cellcheck::read_model_answer();
        model_answer::check_first_line(cellcheck::solvable, order_exists(), order_exists_text, no_order_text);
        model_answer::judge_whole(cellcheck::answer_argument, judge_moves);
    }
    accept_valid_test();
}

} // namespace cellvalid
