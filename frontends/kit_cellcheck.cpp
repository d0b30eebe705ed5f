// The checker of the front ends built for cellcheck.
#include "cellcheck.h"
#include "front_end.h"

const KitChecker kit_checker = {cellcheck::argument_count, cellcheck::run};
