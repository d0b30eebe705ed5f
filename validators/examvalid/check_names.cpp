#include "checkrt.h"
#include "examvalid.h"
#include "judging.h"
#include "messages.h"
#include "subjects.h"

namespace examvalid {

namespace {

using examcheck::subject_count;
using examcheck::subjects;

// Subject i's name stands on line 3i - 1: after the count's line, three
// lines to a subject.
int64_t name_line(int i) { return 3 * int64_t{i} - 1; }

// The name without its spaces.
Text without_blanks(const Text& name) {
    Text squeezed;
    squeezed.length = 0;
    for (int k = 0; k < name.length; ++k)
        if (name.bytes[k] != ' ') squeezed.bytes[squeezed.length++] = name.bytes[k];
    return squeezed;
}

bool has_double_blank(const Text& name) {
    for (int k = 1; k < name.length; ++k)
        if (name.bytes[k] == ' ' && name.bytes[k - 1] == ' ') return true;
    return false;
}

} // namespace

// The checker finds a subject by its whole line, exactly: a second subject
// of the same name could never be taken; names that differ only in blanks,
// or hold two blanks in a row, are a slip that a contestant's program may
// read as one name; and a subject named "EI SAA" makes that answer a plan.
void check_names() {
    const int64_t read_up_to = waiting_refusal_line();
    const Text impossible = text_from(impossible_answer);
    for (int i = 1; i <= subject_count && name_line(i) < read_up_to; ++i) {
        const Text& name = subjects[i].name;
        if (same_text(name, impossible)) refuse_jury_line(name_line(i), impossible_name);
        if (has_double_blank(name)) refuse_jury_line(name_line(i), double_blank);
        for (int j = 1; j < i; ++j) {
            if (same_text(subjects[j].name, name)) refuse_jury_line(name_line(i), same_name_start, j, same_name_end);
            if (same_text(without_blanks(subjects[j].name), without_blanks(name)))
                refuse_jury_line(name_line(i), blanks_only_start, j, blanks_only_end);
        }
    }
}

} // namespace examvalid
