// Learns from the first line of the jury's answer whether a plan exists.
#include "judging.h"
#include "steps.h"
#include "subjects.h"

namespace examcheck {

void read_model_answer() { solvable = read_solvable(model_argument); }

} // namespace examcheck
