// One run of a checker inside checkview: every byte the checker
// writes is kept in a table, and its end, by whatever road, comes back here
// as a return with the exit code.
#pragma once
#include <cstdint>

#include "text.h"

// The checker's files, its arguments 1 to `count`, kept by address.
void choose_checker_files(int count, const Text* files);

// Runs the checker's entry `run` on them, which ends the program
// (stop_program, runtime_error or a fault); returns the exit code it ended
// with. Afterwards standard output is the process's own again.
uint16_t run_captured(void (*run)());

// What the run wrote. Bytes past the table are dropped and counted.
extern const uint8_t* const captured;
extern int captured_size;
extern int64_t captured_dropped;

// The lines of the output as [start, end) ranges of `captured`, without
// their CR LF; a last line without one counts as a line too.
int captured_line_count();
int captured_line_start(int line);
int captured_line_end(int line);
bool captured_line_ended(int line); // followed by CR LF
