// The families of grids: each fills the grid (grid.h) of m rows and n columns.
#pragma once

namespace cellgen {

// A random order of all cells, replayed: each cell holds 1 and one more for
// each side neighbour placed after it. An order exists.
void make_ordered(int m, int n);
// An ordered grid with one cell one higher or lower: no order exists.
void make_changed(int m, int n);
// The values of every order summed, but no cell at 1 (m, n >= 2): no order
// exists.
void make_cycle(int m, int n);
// Values 1 to 5 at random; no promise either way.
void make_random_grid(int m, int n);

} // namespace cellgen
