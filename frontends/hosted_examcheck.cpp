// The checker of the front ends built for examcheck.
#include "examcheck.h"
#include "front_end.h"

const HostedProgram hosted_program = {examcheck::argument_count, examcheck::run};
