// The program-wide table of the task's points, as the validator read them.
#pragma once
#include <cstdint>

namespace pathvalid {

// The task's limit on N; the checker's tables hold more.
constexpr int max_points = 1000;

extern int16_t point_count;
extern int16_t point_x[max_points + 1];
extern int16_t point_y[max_points + 1];
extern int32_t point_line[max_points + 1]; // the line that holds point k

void read_points();  // refuses the first fault of reading, in file order
void check_points(); // refuses points that no closed path can visit

} // namespace pathvalid
