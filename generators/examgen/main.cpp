// Writes one input file of the exam schedule task.
#include "examgen.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    examgen::run();
}
