#include "checkrt.h"
#include "messages.h"
#include "phases.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    if (arg_count() != 2) {
        write_text(usage_start);
        write_text(arg(0));
        write_text(usage_roles);
        end_line();
        stop_program(1);
    }
    read_points();
    read_path();
    check_path();
    write_text(accepted);
    end_line();
    stop_program(0);
}
