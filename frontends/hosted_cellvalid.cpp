// The validator of the front ends built for cellvalid: the input file alone.
#include "cellvalid.h"
#include "front_end.h"

const HostedProgram hosted_program = {validator_file_count, cellvalid::run};
