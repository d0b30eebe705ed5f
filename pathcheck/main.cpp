// Checks a contestant's closed path through the task's points.
#include "pathcheck.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    pathcheck::run();
}
