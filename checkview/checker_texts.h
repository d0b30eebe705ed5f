// The checkers' message texts that the pictures look for: the checkers' own
// constants, each checker's in a namespace of its own, since their names
// repeat from one checker to the next.
#pragma once

#include "judging.h"

namespace path_texts {
#include "../pathcheck/messages.h"
} // namespace path_texts

namespace exam_texts {
#include "../examcheck/messages.h"
} // namespace exam_texts

namespace cell_texts {
#include "../cellcheck/messages.h"
} // namespace cell_texts
