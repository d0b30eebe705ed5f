// The checkers' message texts that the pictures look for: the checkers' own
// constants, each checker's in its own namespace.
#pragma once

#include "judging.h"

#include "../cellcheck/messages.h"
#include "../examcheck/messages.h"
#include "../pathcheck/messages.h"
