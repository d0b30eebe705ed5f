// The timed workload: pseudo-random draws and running sums of them.
#pragma once
#include <cstdint>

constexpr int16_t pass_count = 10000;
constexpr int16_t draw_count = 100;

// Nothing reads these tables, so they are volatile: every draw, every store
// and every addition of the workload must then really take place.
extern volatile int16_t draws[draw_count + 1]; // indexed from 1
extern volatile int16_t sums[draw_count + 1];  // sums[i] = draws[1] + ... + draws[i]

void run_workload();
