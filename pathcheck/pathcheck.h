// The one entry to the checker: its own main calls it, and so does every
// program that runs the checker inside itself (the grading systems' front
// ends, checkview, the fuzz targets, the tests).
#pragma once
#include <cstdint>

#include "jury_reads.h"

namespace pathcheck {

// The checker's arguments: the task's input file, then the contestant's file.
constexpr int argument_count = 2;
constexpr int input_argument = 1;
constexpr int answer_argument = 2;

// The task's limits: what each read of the input file takes, as the
// validator holds a jury's file to it. The checker's own tables hold every
// count that 16 bits give (path_data.h).
inline constexpr Quantity point_count_read = {"punktide arv", 3, 1000};
inline constexpr Quantity x_read = {"x-koordinaat", INT16_MIN, INT16_MAX};
inline constexpr Quantity y_read = {"y-koordinaat", INT16_MIN, INT16_MAX};

// Judges one answer, with the runtime started (start_program) and the files
// as the runtime's arguments 1 to argument_count: the command line's, or
// those that a host gave with supply_arguments. Never returns: every road
// ends through the host's end, as a stop with 0 (accepted) or 1 (rejected,
// or the usage line after a wrong argument count), or as a runtime error (a
// fault in a jury file, a fault caught by the handler). A host that runs
// the checker again in the same process first puts the tables back with
// reset_path_data() (path_data.h).
[[noreturn]] void run();

} // namespace pathcheck
