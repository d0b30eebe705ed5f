// The steps of one run, in order.
#include "pathsolve.h"

#include "checkrt.h"
#include "steps.h"

namespace pathsolve {

namespace {

// The checker's input argument, named empty: its reading opens standard input.
const Text path_input_name = {0, {}};

} // namespace

void run() {
    supply_arguments(pathcheck::input_argument, &path_input_name);
    pathcheck::read_points();
    star_order();
    for (int i = 1; i <= pathcheck::point_count; ++i) {
        write_int(order[i]);
        end_line();
    }
    require_io_ok();
    stop_program(0);
}

} // namespace pathsolve
