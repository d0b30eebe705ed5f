// The command line, the family's points, the file.
#include "pathgen.h"

#include "checkrt.h"
#include "families.h"
#include "gen_arguments.h"
#include "kit_random.h"
#include "points.h"

namespace pathgen {

namespace {

constexpr char path_usage[] =
    "random|largest|smallest|collinear|nearly|vertical|clustered|convex SEED [N [R]] "
    "(N 3..1000, default 1000, not for largest or smallest; R for random: coordinates -R..R, default 32767)";

} // namespace

void run() {
    using gen_arguments::family_is;
    using gen_arguments::number_argument;
    // Leaves room for both N and R; the family's own count is checked below. The usage stored here
    // serves the number reads that follow.
    gen_arguments::require_at_most(gen_arguments::first_size_argument + 1, path_usage);
    kit_random::seed_random(static_cast<uint64_t>(
        number_argument(gen_arguments::seed_argument, 0, 999999999999999999, 0)));
    // At least 3, as two points always share a line.
    const int n = static_cast<int>(number_argument(gen_arguments::first_size_argument, 3, max_points, max_points));
    const bool takes_reach = family_is("random");
    // The largest and the smallest file have their sizes already.
    const int size_count = takes_reach ? 2 : family_is("largest") || family_is("smallest") ? 0 : 1;
    // random may have 4 arguments, largest and smallest 2, the others 3. An unknown family also
    // gets 3 here and is refused at the end of the chain.
    if (arg_count() > gen_arguments::seed_argument + size_count) gen_arguments::refuse_command_line(path_usage);
    if (takes_reach) {
        // R can be given only after N. For N 1000 the square must hold 2000 points: R 21 gives 43
        // * 43 = 1849 and is refused, R 22 gives 45 * 45 = 2025 and passes.
        const int32_t r = static_cast<int32_t>(number_argument(gen_arguments::first_size_argument + 1, 1, max_coordinate, max_coordinate));
        // Room for twice the points, so that drawing them again ends soon.
        if (int64_t{2 * r + 1} * (2 * r + 1) < 2 * int64_t{n}) gen_arguments::refuse_command_line(path_usage);
        make_random(n, r);
    } else if (family_is("largest")) make_largest();
    else if (family_is("smallest")) make_smallest();
    else if (family_is("collinear")) make_collinear(n);
    else if (family_is("nearly")) make_nearly_collinear(n);
    else if (family_is("vertical")) make_vertical(n);
    else if (family_is("clustered")) make_clustered(n);
    else if (family_is("convex")) make_convex(n);
    else gen_arguments::refuse_command_line(path_usage);
    // Its shuffle draws from the same sequence, so the seed fixes the order of the lines too.
    write_points();
    gen_arguments::finish_file();
}

} // namespace pathgen
