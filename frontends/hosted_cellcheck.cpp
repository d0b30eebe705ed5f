// The checker of the front ends built for cellcheck.
#include "cellcheck.h"
#include "front_end.h"

const HostedProgram hosted_program = {cellcheck::argument_count, cellcheck::run};
