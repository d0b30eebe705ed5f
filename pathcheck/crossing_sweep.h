// Whether a set of edges holds a pair that the crossing pass reports: a
// plane sweep over the loaded edge table with exact integer orientation.
#pragma once
#include <cstdint>

// Orders the points and the edges' events; once per edge table.
void sweep_prepare();

// Whether edges 1..red_last together with window_first..window_last hold a
// reported pair: the higher edge of one such pair, or 0 when they hold none.
// Adds the number of events handled to `events`.
int sweep_finds_pair(int red_last, int window_first, int window_last, int64_t& events);
