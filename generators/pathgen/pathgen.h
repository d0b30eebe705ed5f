// The generator of the closed path task's input files: pathgen FAMILY SEED
// [N [R]] writes one file on standard output, LF line ends, the same bytes
// for the same command on every platform.
#pragma once

namespace pathgen {

// Reads the command line, makes the family's points and writes them. Never
// returns: exit 0 with the file written, 1 with the usage line for a wrong
// command line, the runtime-error report where the output fails.
[[noreturn]] void run();

} // namespace pathgen
