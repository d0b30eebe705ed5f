// Writes an exam plan for the subjects read on standard input.
#include "examsolve.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    examsolve::run();
}
