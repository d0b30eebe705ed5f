// The whole-path passes as used by the program: the same results as the
// nested loops of passes.h, found in about linear time.
#pragma once
#include "passes.h"

// Same result as repeat_pass(); needs every path[i] within 1..N.
int16_t fast_repeat_pass();

// Same result as crossing_pass().
EdgePair fast_crossing_pass();
