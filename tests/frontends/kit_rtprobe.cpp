// The probe inside the front ends, as a checker.
#include "front_end.h"
#include "probes.h"

const KitChecker kit_checker = {rtprobe::argument_count, rtprobe::run};
