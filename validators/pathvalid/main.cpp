// Checks that an input file of the closed path task is one that pathcheck
// can judge.
#include "pathvalid.h"
#include "jury_reads.h"
#include "termination.h"

int main(int argc, char** argv) {
    // A file of the kit's own: LF or CR LF line ends, the same on every line.
    validate_jury_files(LineEndRule::lf_or_crlf);
    start_program(argc, argv);
    pathvalid::run();
}
