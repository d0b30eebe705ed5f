// Checks a contestant's order of placing the cells of a grid.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    if (arg_count() != 3) {
        write_text(usage_prefix);
        write_text(arg(0));
        write_text(usage_roles);
        end_line();
        stop_program(1);
    }
    read_input_grid();
    read_model_answer();
    check_output();
    compare_grids();
    write_text(accepted);
    end_line();
    stop_program(0);
}
