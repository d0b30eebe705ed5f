// The command line, the family's grid, the file.
#include "cellgen.h"

#include "checkrt.h"
#include "families.h"
#include "gen_arguments.h"
#include "grid.h"
#include "kit_random.h"

namespace cellgen {

namespace {

constexpr char cell_usage[] =
    "ordered|changed|cycle|random|largest|smallest SEED [M N] (rows, columns 1..100, default 100 100; "
    "cycle: 2..100; none for largest, 100 x 100 ordered, or smallest, 1 x 1)";

} // namespace

void run() {
    using gen_arguments::family_is;
    using gen_arguments::number_argument;
    // Comes before the numbers: it stores the usage that number_argument prints when it refuses
    // one.
    gen_arguments::require_at_most(gen_arguments::first_size_argument + 1, cell_usage);
    // Seeded before the family is made, as draws go on from this state. The lowest seed is 0, so
    // the cast to unsigned keeps its value.
    kit_random::seed_random(static_cast<uint64_t>(number_argument(gen_arguments::seed_argument, 0, 999999999999999999, 0)));
    // Both sizes or neither.
    const bool sized = !family_is("largest") && !family_is("smallest");
    // The count takes in the family and the seed: 2 means no sizes, 4 means both, and 3, a row
    // count alone, is refused. For largest and smallest only 2 passes.
    if (arg_count() != gen_arguments::seed_argument && (!sized || arg_count() != gen_arguments::first_size_argument + 1))
        gen_arguments::refuse_command_line(cell_usage);
    const int low = family_is("cycle") ? 2 : 1;
    const int m = static_cast<int>(number_argument(gen_arguments::first_size_argument, low, max_side, max_side));
    const int n = static_cast<int>(number_argument(gen_arguments::first_size_argument + 1, low, max_side, max_side));
    // The check above let no sizes through for largest, so m and n are both max_side.
    if (family_is("ordered") || family_is("largest")) make_ordered(m, n);
    else if (family_is("changed")) make_changed(m, n);
    else if (family_is("cycle")) make_cycle(m, n);
    else if (family_is("random")) make_random_grid(m, n);
    else if (family_is("smallest")) make_ordered(1, 1);
    else gen_arguments::refuse_command_line(cell_usage);
    write_grid();
    gen_arguments::finish_file();
}

} // namespace cellgen
