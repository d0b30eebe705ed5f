// The one entry to the validator of the exam schedule task's input file
// (and, given as well, the jury's model answer): its own main calls it, and
// so do the grading systems' forms, with the input file alone.
#pragma once

namespace examvalid {

// Judges the input file named by argument 1, and with a second argument the
// model answer against it, with the runtime started and the jury reads
// validating. Never returns: "Korras" and exit 0 for valid files (after
// the input's overview, where --testOverviewLogFileName FILE asked for one:
// test_overview.h), the first fault and exit 1, the runtime-error report
// for a file that cannot be opened or read or an overview that cannot be
// written, the usage line and exit 1 for other than one or two files or an
// option that is not the overview's.
[[noreturn]] void run();

// Refuses names that a contestant's answer could not tell apart, each at
// its line, where no fault of reading came before it.
void check_names();

} // namespace examvalid
