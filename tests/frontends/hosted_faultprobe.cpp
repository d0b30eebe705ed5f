// The probe inside the front ends, as a checker.
#include "front_end.h"
#include "probes.h"

const HostedProgram hosted_program = {faultprobe::argument_count, faultprobe::run};
