#include "status_tree.h"

#include "path_data.h"

namespace {

int root;
// 16-bit links, since edge numbers fit: fewer pages for a short path.
int16_t left_child[max_points + 1];
int16_t right_child[max_points + 1];
int16_t parent[max_points + 1];

int16_t link(int node) { return static_cast<int16_t>(node); }

// A fixed scramble of the edge number keeps the tree balanced in
// expectation whatever order the edges arrive in.
uint32_t priority(int edge) {
    uint32_t h = static_cast<uint32_t>(edge) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return h;
}

void replace_child(int old_child, int new_child) {
    const int p = parent[old_child];
    if (p == 0)
        root = new_child;
    else if (left_child[p] == old_child)
        left_child[p] = link(new_child);
    else
        right_child[p] = link(new_child);
    if (new_child != 0) parent[new_child] = link(p);
}

// Lifts `node` above its parent, keeping the in-order sequence.
void rotate_up(int node) {
    const int p = parent[node];
    replace_child(p, node);
    if (left_child[p] == node) {
        left_child[p] = link(right_child[node]);
        if (right_child[node] != 0) parent[right_child[node]] = link(p);
        right_child[node] = link(p);
    } else {
        right_child[p] = link(left_child[node]);
        if (left_child[node] != 0) parent[left_child[node]] = link(p);
        left_child[node] = link(p);
    }
    parent[p] = link(node);
}

// Hangs `edge` as a leaf under `p` on the given side and restores the heap
// order of the priorities.
void attach(int edge, int p, bool goes_left) {
    left_child[edge] = right_child[edge] = link(0);
    parent[edge] = link(p);
    if (p == 0)
        root = edge;
    else if (goes_left)
        left_child[p] = link(edge);
    else
        right_child[p] = link(edge);
    const uint32_t own = priority(edge);
    while (parent[edge] != 0 && priority(parent[edge]) < own) rotate_up(edge);
}

// Inserts `edge` right above `node` (0: at the bottom).
void attach_above(int edge, int node) {
    if (node == 0) {
        int lowest = root;
        while (lowest != 0 && left_child[lowest] != 0) lowest = left_child[lowest];
        attach(edge, lowest, true);
    } else if (right_child[node] == 0) {
        attach(edge, node, false);
    } else {
        int next = right_child[node];
        while (left_child[next] != 0) next = left_child[next];
        attach(edge, next, true);
    }
}

} // namespace

void status_clear() { root = 0; }

bool status_insert(int edge, int (*place)(int edge, int present)) {
    int p = 0;
    bool goes_left = false;
    for (int node = root; node != 0;) {
        const int side = place(edge, node);
        if (side == 0) return false;
        p = node;
        goes_left = side < 0;
        node = goes_left ? left_child[node] : right_child[node];
    }
    attach(edge, p, goes_left);
    return true;
}

bool status_insert_near(int edge, int near, int (*place)(int edge, int present)) {
    constexpr int longest_walk = 8;
    const int side = place(edge, near);
    if (side == 0) return false;
    // Walk away from `near` while the new edge stays on the same side.
    int passed = near;
    for (int step = 0; step < longest_walk; ++step) {
        const int next = side > 0 ? status_above(passed) : status_below(passed);
        const int next_side = next == 0 ? -side : place(edge, next);
        if (next_side == 0) return false;
        if (next_side != side) {
            attach_above(edge, side > 0 ? passed : next);
            return true;
        }
        passed = next;
    }
    return status_insert(edge, place);
}

void status_remove(int edge) {
    // Sink the node to where it has at most one child, then splice it out.
    while (left_child[edge] != 0 && right_child[edge] != 0) {
        const int l = left_child[edge], r = right_child[edge];
        rotate_up(priority(l) > priority(r) ? l : r);
    }
    replace_child(edge, left_child[edge] != 0 ? left_child[edge] : right_child[edge]);
}

int status_below(int edge) {
    if (left_child[edge] != 0) {
        int node = left_child[edge];
        while (right_child[node] != 0) node = right_child[node];
        return node;
    }
    int node = edge;
    while (parent[node] != 0 && left_child[parent[node]] == node) node = parent[node];
    return parent[node];
}

int status_above(int edge) {
    if (right_child[edge] != 0) {
        int node = right_child[edge];
        while (left_child[node] != 0) node = left_child[node];
        return node;
    }
    int node = edge;
    while (parent[node] != 0 && right_child[parent[node]] == node) node = parent[node];
    return parent[node];
}
