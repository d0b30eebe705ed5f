// Checks a contestant's exam plan, or its claim that no plan exists.
#include "checkrt.h"
#include "messages.h"
#include "procedures.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    if (arg_count() != 3) {
        write_usage();
        stop_program(1);
    }
    read_subjects();
    read_model_answer();
    check_output();
    write_accepted();
    stop_program(0);
}
