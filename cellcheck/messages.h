// The texts of the verdicts, and the lines that more than one place writes.
#pragma once
#include <cstdint>

extern const char* const no_order_answer; // "EI SAA"

extern const char* const usage_prefix;
extern const char* const usage_roles;
extern const char* const open_fault_tail;
extern const char* const read_fault_tail;
extern const char* const bad_count_prefix;
extern const char* const wrong_count_prefix;
extern const char* const should_be;
extern const char* const line_extra_prefix;
extern const char* const line_extra_tail;
extern const char* const bad_move_prefix;
extern const char* const repeated_move_prefix;
extern const char* const wrong_answer_prefix;
extern const char* const file_extra;
extern const char* const wrong_value_prefix;
extern const char* const at_position;
extern const char* const accepted;

// "Viga faili " + the contestant's file name + tail, as one line.
void write_file_fault(const char* tail);

// prefix + r + " " + c, as one line.
void write_move(const char* prefix, int32_t r, int32_t c);

// Ends a warning's line. The check goes on after it, so a warning that
// standard output did not take must not be found by the next read as a fault
// of the contestant's file.
void end_warning();
