// The probe inside the front ends, as a checker.
#include "front_end.h"
#include "probes.h"

const HostedProgram hosted_program = {rtprobe::argument_count, rtprobe::run};
