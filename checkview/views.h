// One picture for each checker. Each runs the checker through its entry on the
// arguments given after the checker's name and writes the SVG; the result
// is the checker's exit code.
#pragma once
#include <cstdint>

uint16_t view_pathcheck();
uint16_t view_examcheck();
uint16_t view_cellcheck();
