// Checks that an input file of the cell placement task (and its model
// answer) is one that cellcheck can judge.
#include "cellvalid.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    cellvalid::run();
}
