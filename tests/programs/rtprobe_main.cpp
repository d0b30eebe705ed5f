// The probe as a program of its own.
#include "probes.h"
#include "termination.h"

int main(int argc, char** argv) {
    start_program(argc, argv);
    rtprobe::run();
}
