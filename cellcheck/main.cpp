// Checks a contestant's order of placing the cells of a grid.
#include "cellcheck.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    cellcheck::run();
}
