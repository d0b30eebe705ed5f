// The probe inside the front ends, as a checker.
#include "front_end.h"
#include "probes.h"

const KitChecker kit_checker = {faultprobe::argument_count, faultprobe::run};
