/*
 * Defines the process's one pending code, which starts at zero: no fault.
 */
#include "io_status.h"

IoStatus io_status;
