// The reference solver of the exam schedule task: the task's subjects on
// standard input, a plan or the words that none exists on standard output.
#pragma once

namespace examsolve {

// Reads the subjects by the checker's own reading, with the runtime started,
// and writes the plan, per exam its subject's name line and its day line,
// or "EI SAA". Never returns: exit 0 once the answer is written, the
// runtime-error report for input that cannot be read or output that cannot
// be written.
[[noreturn]] void run();

} // namespace examsolve
