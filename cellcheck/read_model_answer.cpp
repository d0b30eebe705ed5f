// Learns from the first line of the jury's answer whether an order exists.
#include "grids.h"
#include "judging.h"
#include "steps.h"

namespace cellcheck {

void read_model_answer() { solvable = read_solvable(model_argument); }

} // namespace cellcheck
