// Reads and judges the contestant's file in polled mode: its faults are the
// contestant's, and end in a message of the checker's own.
#include "answer_forms.h"
#include "judging.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

void check_output() {
    TextInput output;
    open_answer(output, answer_argument);
    if (solvable) {
        check_plan(output);
    } else {
        check_impossible(output);
    }
    check_answer_end(output);
}

} // namespace examcheck
