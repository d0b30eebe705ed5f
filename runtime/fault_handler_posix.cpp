#include "fault_handler.h"

// Not yet: faults take the platform's default course.
void install_fault_handler() {}
void remove_fault_handler() {}
