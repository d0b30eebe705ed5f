// Splits one command-line string into arguments by the kit's own rules
// (blanks and control bytes separate; single and double quotes group).
#pragma once
#include "text.h"

// Returns the number of tokens, program name included; when 0 <= wanted and
// token number `wanted` (0 = program name) exists, it is stored in `token`,
// cut to 255 bytes.
int split_command_line(const char* line, int wanted, Text* token);
