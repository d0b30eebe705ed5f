// The checker of the front ends built for pathcheck.
#include "pathcheck.h"
#include "front_end.h"

const HostedProgram hosted_program = {pathcheck::argument_count, pathcheck::run};
