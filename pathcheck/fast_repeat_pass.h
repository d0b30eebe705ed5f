// The repeat pass as used by the program: the same result as the literal
// nested loop, found in linear time.
#pragma once
#include <cstdint>

namespace pathcheck {

// The lowest position whose point occurs again at a later position; 0 when
// every point of path[1..N] is different. Needs every path[i] within 1..N.
int16_t fast_repeat_pass();

} // namespace pathcheck
