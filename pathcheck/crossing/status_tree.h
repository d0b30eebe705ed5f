// The sweep's ordered set of edges, bottom to top: an AVL tree over fixed
// tables, one node per edge number, 0 for none. Its height stays below
// 1.45 log2(N + 2), 21 for the largest path, whatever order the edges
// come in, so every operation is a bounded number of steps.
#pragma once
#include <cstdint>

namespace pathcheck {

// Placement of a new edge against a present one: +1 above, -1 below, 0 to
// stop the insertion.
using Place = int (*)(int edge, int present);

void status_clear();

// Places `edge` by `place`, from the root. Returns 0 when it is in, or the
// present edge at which `place` stopped it, leaving the set as it was.
// Adds the steps taken (placements, height updates, rotations) to `work`.
int status_insert(int edge, Place place, int64_t& work);

// The same placement, searched from `near`, a present edge that the new one
// is expected to lie next to; falls back to the search from the root when
// the place is not close by.
int status_insert_near(int edge, int near, Place place, int64_t& work);

void status_remove(int edge, int64_t& work);

// The neighbours of a present edge, 0 at either end.
int status_below(int edge);
int status_above(int edge);

// The height of the tree (0 when empty), for tests of the balance.
int status_height();

} // namespace pathcheck
