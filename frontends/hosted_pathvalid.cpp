// The validator of the front ends built for pathvalid: the input file alone.
#include "pathvalid.h"
#include "front_end.h"

const HostedProgram hosted_program = {validator_file_count, pathvalid::run};
