// Whether some placing order of all the cells gives the task's grid, and
// the order found, for a solver that prints one.
#pragma once
#include <cstdint>

namespace cellvalid {

// Reads cellcheck's grid and leaves it unchanged. A grid with no cell has
// the empty order.
bool order_exists();

// The order that the last order_exists() found: cells 1..order_length() in
// placing order; 0 cells when it found none.
int16_t order_length();
int16_t order_row(int16_t i);
int16_t order_column(int16_t i);

} // namespace cellvalid
