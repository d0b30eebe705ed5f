// Writes a placing order for the grid read on standard input.
#include "cellsolve.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    cellsolve::run();
}
