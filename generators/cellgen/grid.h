// The grid of the file being made.
#pragma once
#include <cstdint>

namespace cellgen {

constexpr int max_side = 100;
constexpr int max_value = 5;

extern int8_t grid[max_side][max_side];
extern int row_count, column_count;

// The count's line "M N", then each row's values.
void write_grid();

} // namespace cellgen
