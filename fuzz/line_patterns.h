// Patterns of message lines, for judging what a program wrote line by line:
// '\1' stands for a decimal integer (an optional "-", 1 to 10 digits, no
// leading zero, no "-0"), '\2' for any text of up to 255 bytes without a
// line end, '\3' for a file's name as the program was given it; every other
// byte stands for itself.
#pragma once
#include <cstdint>

// Whether the line of `length` bytes (without its line end) fits `pattern`;
// `file_name` is what '\3' stands for.
bool line_matches(const char* pattern, const uint8_t* line, int length, const char* file_name);

// Whether it fits one of `count` patterns.
bool line_matches_any(const char* const* patterns, int count, const uint8_t* line, int length,
                      const char* file_name);
