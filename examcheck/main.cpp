// Checks a contestant's exam plan, or its claim that no plan exists.
#include "examcheck.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    examcheck::run();
}
