// The one entry to the checker: its own main calls it, and so does every
// program that runs the checker inside itself (the grading systems' front
// ends, checkview, the fuzz targets, the tests).
#pragma once
#include <cstdint>

#include "jury_reads.h"

namespace cellcheck {

// The checker's arguments: the task's input file, the jury's model answer,
// then the contestant's file.
constexpr int argument_count = 3;
constexpr int input_argument = 1;
constexpr int model_argument = 2;
constexpr int answer_argument = 3;

// The task's limits: what each read of the input file takes, as the
// validator holds a jury's file to it. A placed cell holds 1 and one more
// for each side neighbour placed after it. The console's code page: 0x84
// a-umlaut.
inline constexpr Quantity row_count_read = {"ridade arv", 1, 100};
inline constexpr Quantity column_count_read = {"veergude arv", 1, 100};
inline constexpr Quantity value_read = {"lahtri v\x84" "\x84" "rtus", 1, 5};

// Judges one answer, with the runtime started (start_program) and the files
// as the runtime's arguments 1 to argument_count: the command line's, or
// those that a host gave with supply_arguments. Never returns: every road
// ends through the host's end, as a stop with 0 (accepted) or 1 (rejected,
// or the usage line after a wrong argument count), or as a runtime error (a
// fault in a jury file, a fault caught by the handler). A host that runs
// the checker again in the same process first puts the tables back with
// reset_grids() (grids.h).
[[noreturn]] void run();

} // namespace cellcheck
