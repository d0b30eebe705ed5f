// Converts a whole text to an integer (decimal, or "$" hex, "%" binary,
// "&" octal), with the 1-based position of the byte that failed.
#pragma once
#include <cstdint>
#include "text.h"

struct ParsedInt {
    int32_t value;
    int error_position; // 0 = success
};

// width: 1, 2 or 4 bytes; non-decimal values are sign-extended from it.
ParsedInt parse_int(int width, const Text& text);
