// The reference solver of the cell placement task: the task's grid on
// standard input, a placing order or the words that none exists on
// standard output.
#pragma once

namespace cellsolve {

// Reads the grid by the checker's own reading, with the runtime started, and
// writes the count of moves on line 1, then one move "r c" a line, or
// "EI SAA". Never returns: exit 0 once the answer is written, the
// runtime-error report for input that cannot be read or output that cannot
// be written.
[[noreturn]] void run();

} // namespace cellsolve
