// Everything a program of the kit uses from the runtime.
#pragma once
#include "arguments.h"
#include "buffered_reads.h"
#include "fault_numbers.h"
#include "io_status.h"
#include "jury_reads.h"
#include "output.h"
#include "parse_int.h"
#include "termination.h"
#include "text.h"
#include "text_input.h"
