// The impossible form: the first line must be the jury's words exactly.
#include "answer_forms.h"
#include "checkrt.h"
#include "judging.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

void check_impossible(TextInput& output) {
    const Text line = read_text(output, max_text_length);
    skip_line(output);
    require_read_ok(answer_argument);
    impossible_line = line;
    impossible_line_read = true;
    require_impossible_answer(line);
}

} // namespace examcheck
