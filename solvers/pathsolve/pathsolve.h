// The reference solver of the closed path task: the task's points on
// standard input, a closed path through them on standard output.
#pragma once
#include <cstdint>

#include "path_data.h"

namespace pathsolve {

// The path found: order[i] is the number of the point at position i, 1..N.
extern int16_t order[pathcheck::max_points + 1];

// Reads the points by the checker's own reading, with the runtime started,
// and writes the path, one point number a line. Never returns: exit 0 once
// the path is written, the runtime-error report for input that cannot be
// read or output that cannot be written.
[[noreturn]] void run();

// Fills order[1..N] with a path through pathcheck's points whose edges
// neither cross nor touch, where the points are distinct and not all on
// one line.
void star_order();

} // namespace pathsolve
