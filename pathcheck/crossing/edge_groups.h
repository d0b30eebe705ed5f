// The edges in groups for the brute force's box rejects. The path is cut
// into stretches of consecutive edges, and the slots of a stretch hold its
// edges in groups of 16: at first in path order, which is cheap to make and
// keeps groups small where the path stays local; regrouped by place where
// that gives smaller boxes (a path winding round, whose consecutive edges
// enclose everything before them). A box that misses a stretch's box or a
// group's box misses all of its edges.
#pragma once
#include <cstdint>

#include "path_data.h"

namespace pathcheck {

constexpr int group_edges = 16;
constexpr int stretch_edges = 1024; // a whole number of groups
constexpr int stretch_count = (max_points + stretch_edges - 1) / stretch_edges;
constexpr int edge_slots = stretch_count * stretch_edges;
constexpr int group_count = edge_slots / group_edges;

// Slot s holds edge slot_edge[s] and that edge's box; 0 after the last edge,
// with an empty box. Stretch t holds edges t * stretch_edges + 1 on, in
// slots t * stretch_edges on; group g is slots g * group_edges on.
extern int16_t slot_edge[edge_slots];
extern int16_t slot_low_x[edge_slots], slot_high_x[edge_slots], slot_low_y[edge_slots], slot_high_y[edge_slots];
extern int16_t group_low_x[group_count], group_high_x[group_count], group_low_y[group_count],
    group_high_y[group_count];
extern int16_t stretch_low_x[stretch_count], stretch_high_x[stretch_count], stretch_low_y[stretch_count],
    stretch_high_y[stretch_count];

// Whether stretch t is in path order: slot t * stretch_edges + k holds edge
// t * stretch_edges + k + 1.
extern bool stretch_in_order[stretch_count];

// The stretch that holds edge `edge` (1 to N).
inline int stretch_of(int edge) { return (edge - 1) / stretch_edges; }

// Fills the tables in path order from the edge boxes of the loaded edge
// table, unless they were filled since it was loaded: the scans that read
// them call it first, so that a scan that needs no groups pays nothing.
void need_edge_groups();

// Slot compares spent on stretch t in path order by rows that met none of
// its edges there: groups that rows meet and whose edges they miss, as when
// each group winds round the edges before it. Reset with the groups.
extern int64_t futile_compares[stretch_count];

// Whether stretch t was offered to group_stretch_by_place since the groups
// were made.
extern bool regrouping_tried[stretch_count];

// A stretch whose futile compares have come to this many times the cost of
// regrouping it is worth trying by place whatever its groups' sizes.
constexpr int futile_compares_per_regrouping = 1;

// The stretch whose futile compares have come to that, -1 for none: the
// scan regroups it when the regrouping is paid for.
extern int futile_stretch;

// Regroups stretch t by place if its groups in path order are large: its
// edges ordered by the cell of a 16 x 16 grid over its box that holds the
// centre of their box, within a cell in path order, kept when the groups
// come out smaller, or always with `even_if_larger`. The same edges are in
// the stretch either way, so a scan finds the same answer before and after.
// With `even_if_futile`, the groups' sizes alone decide, as the compares
// spent in vain have shown that path order serves the rows badly. True when
// it was tried.
bool group_stretch_by_place(int t, bool even_if_larger = false, bool even_if_futile = false);

} // namespace pathcheck
