// One picture for each checker. Each runs the checker's own steps on the
// arguments given after the checker's name and writes the SVG; the result
// is the checker's exit code.
#pragma once
#include <cstdint>

uint16_t view_pathcheck();
uint16_t view_examcheck();
uint16_t view_cellcheck();
