// The validator that the grading systems' forms run: the input file alone.
#include "examvalid.h"
#include "front_end.h"

const KitChecker kit_checker = {examvalid::input_argument, examvalid::run};
