// The validator that the grading systems' forms run: the input file alone.
#include "pathvalid.h"
#include "front_end.h"

const KitChecker kit_checker = {pathvalid::input_argument, pathvalid::run};
