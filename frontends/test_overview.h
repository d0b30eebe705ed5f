// The overview of a valid test that testlib's validators write when the
// system asks with --testOverviewLogFileName FILE: for each quantity that
// the validator read, a line "NAME": and the words min-value-hit and
// max-value-hit where a value of this test reached that end of its range,
// as Polygon shows per test.
#pragma once
#include <cstdint>

#include "text.h"

// The system's argument that names the overview file, or 0 when none does.
int overview_argument();

// Writes the overview of the run just made into the file `name`: 0, or the
// code of the fault.
uint16_t write_test_overview(const Text& name);
