// Whether a file can be read a second time for the picture: only a regular
// file can. A pipe gives its bytes once, and opening a FIFO again would wait
// for a writer that never comes.
#pragma once
#include "text.h"

bool is_regular_file(const Text& name);
