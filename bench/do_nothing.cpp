// Start-up and end of a checker with nothing between: what every run of a
// checker costs before it reads a byte.
#include "checkrt.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    stop_program(0);
}
