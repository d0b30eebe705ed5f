#include "checkrt.h"
#include "examvalid.h"
#include "jury_file.h"
#include "judging.h"
#include "messages.h"
#include "subjects.h"

namespace examvalid {

// The checker takes only the model answer's first line, "EI SAA" or not:
// where it names the wrong outcome, every right answer would be rejected.
void check_model_answer() {
    const bool solvable = read_solvable(model_argument);
    const bool exists = plan_exists();
    if (solvable == exists) return;
    reject(jury_file::model_fault_start, 1, jury_file::at_line, exists ? plan_exists_text : no_plan_text);
}

} // namespace examvalid
