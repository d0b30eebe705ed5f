// The steps of one run, in order: the search is the validator's own, which
// keeps the order it finds.
#include "cellsolve.h"

#include "checkrt.h"
#include "grids.h"
#include "order_exists.h"
#include "steps.h"

namespace cellsolve {

namespace {

// The checker's input argument, named empty: its reading opens standard input.
const Text cell_input_name = {0, {}};

} // namespace

void run() {
    supply_arguments(cellcheck::input_argument, &cell_input_name);
    cellcheck::read_input_grid();
    if (cellvalid::order_exists()) {
        write_int(cellvalid::order_length());
        end_line();
        for (int16_t i = 1; i <= cellvalid::order_length(); ++i) {
            write_int(cellvalid::order_row(i));
            write_char(' ');
            write_int(cellvalid::order_column(i));
            end_line();
        }
    } else {
        write_text(impossible_answer);
        end_line();
    }
    require_io_ok();
    stop_program(0);
}

} // namespace cellsolve
