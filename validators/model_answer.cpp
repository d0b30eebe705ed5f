#include "model_answer.h"

#include "checkrt.h"
#include "judging.h"

// Letters outside ASCII are bytes of the console's code page: 0x84 a-umlaut.
namespace model_answer {

namespace {

constexpr char first_line_fault[] = "Viga n\x84" "idisfaili 1. real: ";
constexpr char whole_answer_fault[] = "Viga n\x84" "idisfailis: ";

// The checker's files: the input, the model answer, and the model answer
// again as the answer judged.
Text judged_files[3];

bool holds_more_than_first_line() {
    TextInput model;
    open_input(model, arg(model_argument));
    require_io_ok();
    read_text(model, max_text_length);
    skip_line(model);
    require_io_ok();
    const bool more = !seek_eof(model);
    require_io_ok();
    close_input(model);
    require_io_ok();
    return more;
}

} // namespace

bool given() { return arg_count() == model_argument; }

void check_first_line(bool says_exists, bool answer_exists, const char* why_exists, const char* why_none) {
    if (says_exists == answer_exists) return;
    reject(first_line_fault, answer_exists ? why_exists : why_none);
}

void judge_whole(int answer_argument, void (*judge)()) {
    if (!holds_more_than_first_line()) return;
    for (int k = 1; k <= answer_argument; ++k) judged_files[k - 1] = arg(k < answer_argument ? k : model_argument);
    supply_arguments(answer_argument, judged_files);
    judge_as_jury(whole_answer_fault);
    judge();
    judge_as_jury(nullptr);
}

} // namespace model_answer
