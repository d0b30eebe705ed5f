// The command line, the family's subjects, the file.
#include "examgen.h"

#include "checkrt.h"
#include "gen_arguments.h"
#include "kit_random.h"
#include "plans.h"
#include "subjects.h"

namespace examgen {

namespace {

// Printed after the program's path and a blank, so it starts with the family.
constexpr char exam_usage[] =
    "tight|none|noday|random|largest|smallest SEED [N] (N subjects 1..10, default 10, not for largest or smallest)";

} // namespace

// The order matters: the usage is stored before a number is read, the seed set before a family
// draws, and the subject table filled before it is written.
void run() {
    using gen_arguments::family_is;
    gen_arguments::require_at_most(gen_arguments::first_size_argument, exam_usage);
    kit_random::seed_random(static_cast<uint64_t>(
        gen_arguments::number_argument(gen_arguments::seed_argument, 0, 999999999999999999, 0)));
    // Without N, n is max_subjects; largest and smallest do not use it.
    const int n = static_cast<int>(
        gen_arguments::number_argument(gen_arguments::first_size_argument, 1, max_subjects, max_subjects));
    const bool sized = !family_is("largest") && !family_is("smallest");
    // require_at_most let three arguments through, but these two families take no N.
    if (!sized && arg_count() > gen_arguments::seed_argument) gen_arguments::refuse_command_line(exam_usage);
    if (family_is("tight")) make_tight(n);
    else if (family_is("none")) make_no_plan(n);
    else if (family_is("noday")) make_no_day(n);
    else if (family_is("random")) make_random_subjects(n);
    else if (family_is("largest")) make_largest();
    else if (family_is("smallest")) make_smallest();
    else gen_arguments::refuse_command_line(exam_usage);
    // Reached only with a family made, since refuse_command_line does not return.
    write_subjects();
    gen_arguments::finish_file();
}

} // namespace examgen
