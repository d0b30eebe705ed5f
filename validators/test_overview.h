// The overview of a valid test, as testlib's validators write it when asked
// with --testOverviewLogFileName FILE: for each quantity that the validator
// read (jury_reads.h), in the order first read, a line "NAME": and the
// words min-value-hit and max-value-hit where a value of this test reached
// that end of its range, as Polygon shows per test. The file is testlib's
// format, not a message of the kit: the names in UTF-8, each line ended by
// LF, on every platform.
//
// One writer for both forms of the validators that write it: the kit's own
// (pathvalid, examvalid, cellvalid), which take the option on their command
// line (take_overview_option, accept_valid_test), and the testlib form
// (frontends/testlib.cpp), which finds it among the system's arguments and
// writes the file after the run (write_test_overview).
#pragma once
#include <cstdint>

#include "text.h"

// The option, testlib's own name for it, and its value's role in the kit's
// usage line (in the console's code page, 0x81 u-umlaut): "ülevaatefail",
// the overview file.
inline constexpr char overview_option[] = "--testOverviewLogFileName";
inline constexpr char overview_role[] = "\x81" "levaatefail";

// Writes the overview of the validation just made into the file `name`,
// created or emptied: 0, or the status of the fault (the platform's code of
// a file that cannot be created, 101 or the system's code of a write that
// failed).
uint16_t write_test_overview(const Text& name);

// The kit's validators, first thing in their run: takes the options out of
// the arguments, so that arguments 1, 2, ... are the files alone. The one
// option is overview_option with the overview file's name after it; it may
// stand anywhere among the files, once. An argument that starts with "--"
// is an option: any other option, the option twice, or the option without
// a name after it (none, or an empty one) is the usage line, "Kasutamine: "
// + the program's path + `roles`, and exit code 1, as a wrong count of
// files is. A file whose name starts with "--" is given as ./--NAME.
void take_overview_option(const char* roles);

// The end of a valid test: writes the overview, where the option asked for
// one, then "Korras" and exit code 0. An overview that cannot be written
// leaves no verdict: the runtime-error report with the fault's status as
// its number and exit code, as for a jury file that cannot be read.
[[noreturn]] void accept_valid_test();
