// The checker of the front ends built for pathcheck.
#include "pathcheck.h"
#include "front_end.h"

const KitChecker kit_checker = {pathcheck::argument_count, pathcheck::run};
