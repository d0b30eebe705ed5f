// The lines the checker writes. Each one first takes any pending I/O status:
// a fault left by a read whose status is not wanted would silence the line.
#pragma once
#include <cstdint>
#include "text.h"

extern const char* const impossible_answer; // "EI SAA"

void write_usage();
void write_open_fault();
void write_read_fault();
void write_unknown_subject(const Text& line);
void write_repeated_exam(const Text& name);
void write_line_extra(int32_t line_number);
void write_unknown_exam_day(int16_t day, const Text& name);
void write_short_study_time(const Text& name);
void write_wrong_answer(const Text& line);
void write_file_extra();
void write_accepted();
