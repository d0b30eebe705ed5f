// Checks that an input file of the exam schedule task (and its model answer)
// is one that examcheck can judge.
#include "examvalid.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    examvalid::run();
}
