// The checker's arguments inside checkview: after the checker's name is
// taken, argument 1 is the first file after it, and the count leaves the
// name out. Argument 0 stays the program's own path.
#pragma once

void skip_checker_name();
