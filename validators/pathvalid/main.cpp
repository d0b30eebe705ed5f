// Checks that an input file of the closed path task is one that pathcheck
// can judge.
#include "pathvalid.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    pathvalid::run();
}
