// The sweep's ordered set of edges, bottom to top: a treap over fixed
// tables, one node per edge number, 0 for none.
#pragma once
#include <cstdint>

void status_clear();

// Places `edge` by `place`, which is called with edges already present and
// answers +1 when `edge` goes above one, -1 below, 0 to stop. Returns false
// when `place` stopped it, leaving the set as it was.
bool status_insert(int edge, int (*place)(int edge, int present));

// The same placement, searched from `near`, a present edge that the new one
// is expected to lie next to; falls back to the search from the root when
// the place is not close by.
bool status_insert_near(int edge, int near, int (*place)(int edge, int present));

void status_remove(int edge);

// The neighbours of a present edge, 0 at either end.
int status_below(int edge);
int status_above(int edge);
