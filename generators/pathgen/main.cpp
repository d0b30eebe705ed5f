// Writes one input file of the closed path task.
#include "pathgen.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    pathgen::run();
}
