// The form of a contestant's answer where an order exists (the other form
// is the line "EI SAA"); it may stop the program.
#pragma once
#include "text.h"
#include "text_input.h"

namespace cellcheck {

// The count of moves in `first_line`, then the moves, replayed one by one.
void check_moves(TextInput& output, const Text& first_line);

} // namespace cellcheck
