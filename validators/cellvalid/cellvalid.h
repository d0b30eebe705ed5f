// The one entry to the validator of the cell placement task's input file
// (and, given as well, the jury's model answer): its own main calls it, and
// so do the grading systems' forms, with the input file alone.
#pragma once

namespace cellvalid {

// Judges the input file named by argument 1, and with a second argument the
// model answer against it, with the runtime started and the jury reads
// validating. Never returns: "Korras" and exit 0 for valid files (after
// the input's overview, where --testOverviewLogFileName FILE asked for one:
// test_overview.h), the first fault and exit 1, the runtime-error report
// for a file that cannot be opened or read or an overview that cannot be
// written, the usage line and exit 1 for other than one or two files or an
// option that is not the overview's.
[[noreturn]] void run();

} // namespace cellvalid
