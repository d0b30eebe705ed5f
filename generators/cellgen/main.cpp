// Writes one input file of the cell placement task.
#include "cellgen.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    cellgen::run();
}
