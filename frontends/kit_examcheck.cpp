// The checker of the front ends built for examcheck.
#include "examcheck.h"
#include "front_end.h"

const KitChecker kit_checker = {examcheck::argument_count, examcheck::run};
