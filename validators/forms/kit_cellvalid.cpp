// The validator that the grading systems' forms run: the input file alone.
#include "cellvalid.h"
#include "front_end.h"
#include "model_answer.h"

const KitChecker kit_checker = {model_answer::input_argument, cellvalid::run};
