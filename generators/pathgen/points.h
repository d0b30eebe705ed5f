// The points of the file being made: distinct, within the task's range.
#pragma once
#include <cstdint>

namespace pathgen {

constexpr int max_points = 1000;
constexpr int32_t min_coordinate = -32768;
constexpr int32_t max_coordinate = 32767;

struct Point {
    int32_t x, y;
};

extern Point points[max_points];
extern int point_count;

// Adds the point unless it lies outside the range, is there already, or the
// table is full; tells whether it was added.
bool add_point(int32_t x, int32_t y);

// Whether every point lies on one line (fewer than three do).
bool all_on_one_line();

// Writes the points in a random order: the count's line, then "x y" lines.
void write_points();

} // namespace pathgen
