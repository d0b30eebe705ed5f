// The validator of the front ends built for examvalid: the input file alone.
#include "examvalid.h"
#include "front_end.h"

const HostedProgram hosted_program = {validator_file_count, examvalid::run};
