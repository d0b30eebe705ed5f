// The program-wide variables of a checker run in-process, put back before
// every run as the program file holds them.
#pragma once

void reset_program_state();
