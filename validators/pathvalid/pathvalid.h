// The one entry to the validator of the closed path task's input file: its
// own main calls it, and so do the grading systems' forms.
#pragma once

namespace pathvalid {

constexpr int input_argument = 1;

// Judges the input file named by argument 1, with the runtime started and
// the jury reads validating. Never returns: "Korras" and exit 0 for a valid
// file (after its overview, where --testOverviewLogFileName FILE asked for
// one: test_overview.h), the first fault and exit 1 for an invalid one, the
// runtime-error report for a file that cannot be opened or read or an
// overview that cannot be written, the usage line and exit 1 for other
// than one file or an option that is not the overview's.
[[noreturn]] void run();

// Refuses points that no closed path can visit, each at its line, where no
// fault of reading came before it.
void check_points();

} // namespace pathvalid
