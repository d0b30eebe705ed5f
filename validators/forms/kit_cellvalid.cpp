// The validator that the grading systems' forms run: the input file alone.
#include "cellvalid.h"
#include "front_end.h"

const KitChecker kit_checker = {cellvalid::input_argument, cellvalid::run};
