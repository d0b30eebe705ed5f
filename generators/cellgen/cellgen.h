// The generator of the cell placement task's input files: cellgen FAMILY
// SEED [M N] writes one file on standard output, LF line ends, the same
// bytes for the same command on every platform.
#pragma once

namespace cellgen {

// Reads the command line, makes the family's grid and writes it. Never
// returns: exit 0 with the file written, 1 with the usage line for a wrong
// command line, the runtime-error report where the output fails.
[[noreturn]] void run();

} // namespace cellgen
