// Writes a closed path through the points read on standard input.
#include "pathsolve.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    pathsolve::run();
}
