#include "edge_groups.h"

#include <cstring>

#include "edge_table.h"
#include "lanes.h"

namespace pathcheck {

int16_t slot_edge[edge_slots];
int16_t slot_low_x[edge_slots], slot_high_x[edge_slots], slot_low_y[edge_slots], slot_high_y[edge_slots];
int16_t group_low_x[group_count], group_high_x[group_count], group_low_y[group_count], group_high_y[group_count];
int16_t stretch_low_x[stretch_count], stretch_high_x[stretch_count], stretch_low_y[stretch_count],
    stretch_high_y[stretch_count];
bool stretch_in_order[stretch_count];
int64_t futile_compares[stretch_count];
bool regrouping_tried[stretch_count];
int futile_stretch = -1;

namespace {

int16_t lower_of(int16_t a, int16_t b) { return a < b ? a : b; }
int16_t higher_of(int16_t a, int16_t b) { return a < b ? b : a; }

#ifndef PATHCHECK_VECTORS
// The box holding the boxes of slots first..last; empty for none.
void box_of_slots(int first, int last, int16_t& low_x, int16_t& high_x, int16_t& low_y, int16_t& high_y) {
    low_x = INT16_MAX, high_x = INT16_MIN, low_y = INT16_MAX, high_y = INT16_MIN;
    for (int s = first; s <= last; ++s) {
        low_x = lower_of(low_x, slot_low_x[s]);
        high_x = higher_of(high_x, slot_high_x[s]);
        low_y = lower_of(low_y, slot_low_y[s]);
        high_y = higher_of(high_y, slot_high_y[s]);
    }
}
#else
// The lowest of 16 values, or with `negate` the highest: the values are
// compared negated then (-x - 1 = ~x keeps the order reversed without
// overflow).
int16_t lowest_of_group(const int16_t* table, bool negate) {
    const HalfLanes flip = HalfLanes{} - static_cast<int16_t>(negate);
    HalfLanes low = lower_lanes(half_lanes_at(table) ^ flip, half_lanes_at(table + 8) ^ flip);
    low = lower_lanes(low, __builtin_shufflevector(low, low, 4, 5, 6, 7, 0, 1, 2, 3));
    low = lower_lanes(low, __builtin_shufflevector(low, low, 2, 3, 0, 1, 6, 7, 4, 5));
    low = lower_lanes(low, __builtin_shufflevector(low, low, 1, 0, 3, 2, 5, 4, 7, 6));
    return static_cast<int16_t>(low[0] ^ flip[0]);
}
#endif

// The box of group g's slots; empty for none. Sixteen values a side in
// vectors, which g++ at -O2 leaves to single values otherwise.
void box_of_group(int g) {
    const int first = g * group_edges;
#ifdef PATHCHECK_VECTORS
    static_assert(group_edges == 16, "a group is two vectors");
    group_low_x[g] = lowest_of_group(slot_low_x + first, false);
    group_high_x[g] = lowest_of_group(slot_high_x + first, true);
    group_low_y[g] = lowest_of_group(slot_low_y + first, false);
    group_high_y[g] = lowest_of_group(slot_high_y + first, true);
#else
    box_of_slots(first, first + group_edges - 1, group_low_x[g], group_high_x[g], group_low_y[g], group_high_y[g]);
#endif
}

// A cell number 0 to 15 spread to the even bits of a byte: the cells of the
// 16 x 16 grid in Z order, so that cells next in the order lie close
// together.
constexpr uint8_t spread[16] = {0, 1, 4, 5, 16, 17, 20, 21, 64, 65, 68, 69, 80, 81, 84, 85};

// Multiplying an offset in a range of `size` by this and shifting by 16
// gives its cell, 0 to 15, without a division for each edge.
int cell_scale(int size) { return (16 << 16) / (size + 1); }

// The slots of stretch t and the number of its edges.
int stretch_base(int t) { return t * stretch_edges; }
int stretch_size(int t, int n) { return n - t * stretch_edges < stretch_edges ? n - t * stretch_edges : stretch_edges; }

void set_slot(int s, int edge) {
    slot_edge[s] = static_cast<int16_t>(edge);
    slot_low_x[s] = box_low_x[edge], slot_high_x[s] = box_high_x[edge];
    slot_low_y[s] = box_low_y[edge], slot_high_y[s] = box_high_y[edge];
}

void clear_slot(int s) {
    slot_edge[s] = 0;
    slot_low_x[s] = INT16_MAX, slot_high_x[s] = INT16_MIN, slot_low_y[s] = INT16_MAX, slot_high_y[s] = INT16_MIN;
}

// The boxes of the groups of stretch t from its slots; returns the sum of
// their widths and heights, by which two groupings are compared.
int64_t box_groups(int t) {
    int64_t size = 0;
    for (int g = stretch_base(t) / group_edges; g < (stretch_base(t) + stretch_edges) / group_edges; ++g) {
        box_of_group(g);
        if (group_low_x[g] <= group_high_x[g])
            size += (group_high_x[g] - group_low_x[g]) + (group_high_y[g] - group_low_y[g]);
    }
    return size;
}

int64_t in_order_size[stretch_count]; // the sum of box_groups() for path order
int grouped_for = -1;                 // the load of the edge table that the groups are for

// Groups whose boxes are this large a share of the stretch's box, in width
// plus height on average, are worth trying by place.
bool worth_regrouping(int t, int n) {
    const int64_t stretch_size_sum =
        (stretch_high_x[t] - stretch_low_x[t]) + (stretch_high_y[t] - stretch_low_y[t]);
    const int groups = (stretch_size(t, n) + group_edges - 1) / group_edges;
    return in_order_size[t] * 4 > stretch_size_sum * groups;
}

} // namespace

bool group_stretch_by_place(int t, bool even_if_larger, bool even_if_futile) {
    need_edge_groups();
    const int n = edge_count;
    if (t * stretch_edges >= n || !(even_if_larger || even_if_futile || worth_regrouping(t, n))) return false;
    regrouping_tried[t] = true;
    if (futile_stretch == t) futile_stretch = -1;
    const int first = t * stretch_edges + 1, count = stretch_size(t, n), base = stretch_base(t);
    const int low_x = stretch_low_x[t], low_y = stretch_low_y[t];
    uint8_t key[stretch_edges];
    int start[257] = {};
    const int scale_x = cell_scale(stretch_high_x[t] - low_x), scale_y = cell_scale(stretch_high_y[t] - low_y);
    for (int k = 0; k < count; ++k) {
        const int edge = first + k;
        // Twice the centre, against twice the low side.
        const int cx = ((box_low_x[edge] + box_high_x[edge] - 2 * low_x) * scale_x) >> 17;
        const int cy = ((box_low_y[edge] + box_high_y[edge] - 2 * low_y) * scale_y) >> 17;
        key[k] = static_cast<uint8_t>(spread[cx] | spread[cy] << 1);
        ++start[key[k] + 1];
    }
    for (int c = 1; c <= 256; ++c) start[c] += start[c - 1];
    for (int k = 0; k < count; ++k) set_slot(base + start[key[k]]++, first + k);
    stretch_in_order[t] = box_groups(t) >= in_order_size[t] && !even_if_larger;
    if (stretch_in_order[t]) {
        // Path order was better after all.
        for (int k = 0; k < count; ++k) set_slot(base + k, first + k);
        box_groups(t);
    }
    return true;
}

void need_edge_groups() {
    if (grouped_for == edge_table_loads) return;
    grouped_for = edge_table_loads;
    const int n = edge_count;
    futile_stretch = -1;
    for (int t = 0; t * stretch_edges < n; ++t) {
        const int base = stretch_base(t), count = stretch_size(t, n);
        // In path order the slots are the edge boxes, copied whole.
        for (int k = 0; k < count; ++k) slot_edge[base + k] = static_cast<int16_t>(base + k + 1);
        const size_t bytes = sizeof(int16_t) * static_cast<size_t>(count);
        std::memcpy(slot_low_x + base, box_low_x + base + 1, bytes);
        std::memcpy(slot_high_x + base, box_high_x + base + 1, bytes);
        std::memcpy(slot_low_y + base, box_low_y + base + 1, bytes);
        std::memcpy(slot_high_y + base, box_high_y + base + 1, bytes);
        for (int k = count; k < stretch_edges; ++k) clear_slot(base + k);
        in_order_size[t] = box_groups(t);
        // The stretch's box holds its groups' boxes.
        const int groups = base / group_edges;
        stretch_low_x[t] = INT16_MAX, stretch_high_x[t] = INT16_MIN, stretch_low_y[t] = INT16_MAX,
        stretch_high_y[t] = INT16_MIN;
        for (int g = groups; g < groups + stretch_edges / group_edges; ++g) {
            stretch_low_x[t] = lower_of(stretch_low_x[t], group_low_x[g]);
            stretch_high_x[t] = higher_of(stretch_high_x[t], group_high_x[g]);
            stretch_low_y[t] = lower_of(stretch_low_y[t], group_low_y[g]);
            stretch_high_y[t] = higher_of(stretch_high_y[t], group_high_y[g]);
        }
        stretch_in_order[t] = true;
        futile_compares[t] = 0;
        regrouping_tried[t] = false;
    }
}

} // namespace pathcheck
