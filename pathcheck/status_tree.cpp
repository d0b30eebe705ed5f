#include "status_tree.h"

#include "path_data.h"

namespace {

// One node per edge, 16-bit links since edge numbers fit: few pages for a
// short path. Besides the tree links, each node knows its neighbours in the
// order, so that the sweep's many neighbour queries walk no tree.
// Children are indexed by side (0 below, 1 above), so that the steps down
// and the rotations choose by index, not by branch: the sides come from the
// geometry and would be guessed wrong half the time.
// Node 0 stands above the root: its child[1] is the root, and it takes the
// writes to the parent of an empty subtree.
struct Node {
    int16_t child[2];
    int16_t parent;
    int16_t below, above;
};
Node nodes[max_points + 1];

int16_t link(int node) { return static_cast<int16_t>(node); }

int root() { return nodes[0].child[1]; }

// A fixed scramble of the edge number keeps the tree balanced in
// expectation whatever order the edges arrive in.
uint32_t priority(int edge) {
    uint32_t h = static_cast<uint32_t>(edge) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return h;
}

// The side of `p` that `node` hangs on; node 0 holds the root on side 1.
int side_of(int node, int p) { return p == 0 ? 1 : nodes[p].child[1] == node; }

// Lifts `node` above its parent, keeping the order.
void rotate_up(int node) {
    const int p = nodes[node].parent;
    const int g = nodes[p].parent;
    const int side = nodes[p].child[1] == node;
    const int moved = nodes[node].child[1 - side];
    nodes[p].child[side] = link(moved);
    nodes[moved].parent = link(p);
    nodes[node].child[1 - side] = link(p);
    nodes[p].parent = link(node);
    nodes[node].parent = link(g);
    nodes[g].child[side_of(p, g)] = link(node);
}

// Hangs `edge` as a leaf under `p` on the given side, between `lower` and
// `upper` in the order, and restores the heap order of the priorities.
void attach(int edge, int p, int side, int lower, int upper) {
    nodes[edge] = Node{{0, 0}, link(p), link(lower), link(upper)};
    nodes[lower].above = link(edge);
    nodes[upper].below = link(edge);
    nodes[p].child[p == 0 ? 1 : side] = link(edge);
    const uint32_t own = priority(edge);
    while (nodes[edge].parent != 0 && priority(nodes[edge].parent) < own) rotate_up(edge);
}

// Inserts `edge` right above `node` (0: at the bottom).
void attach_above(int edge, int node) {
    if (node == 0) {
        int lowest = root();
        while (lowest != 0 && nodes[lowest].child[0] != 0) lowest = nodes[lowest].child[0];
        attach(edge, lowest, 0, 0, lowest);
    } else if (nodes[node].child[1] == 0) {
        attach(edge, node, 1, node, nodes[node].above);
    } else {
        // The next one up is the lowest of the right subtree; its left is free.
        const int next = nodes[node].above;
        attach(edge, next, 0, node, next);
    }
}

} // namespace

void status_clear() { nodes[0] = Node{}; }

bool status_insert(int edge, int (*place)(int edge, int present)) {
    int p = 0;
    int side = 1;
    // bound[0]: the lowest present edge above; bound[1]: the highest below.
    int bound[2] = {0, 0};
    for (int node = root(); node != 0;) {
        const int answer = place(edge, node);
        if (answer == 0) return false;
        p = node;
        side = answer > 0;
        bound[side] = node;
        node = nodes[node].child[side];
    }
    attach(edge, p, side, bound[1], bound[0]);
    return true;
}

bool status_insert_near(int edge, int near, int (*place)(int edge, int present)) {
    constexpr int longest_walk = 8;
    const int side = place(edge, near);
    if (side == 0) return false;
    // Walk away from `near` while the new edge stays on the same side.
    int passed = near;
    for (int step = 0; step < longest_walk; ++step) {
        const int next = side > 0 ? nodes[passed].above : nodes[passed].below;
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
    for (;;) {
        const int l = nodes[edge].child[0], r = nodes[edge].child[1];
        if (l == 0 || r == 0) break;
        rotate_up(priority(l) > priority(r) ? l : r);
    }
    const int only = nodes[edge].child[0] | nodes[edge].child[1];
    const int p = nodes[edge].parent;
    nodes[p].child[side_of(edge, p)] = link(only);
    nodes[only].parent = link(p);
    const int lower = nodes[edge].below, upper = nodes[edge].above;
    nodes[lower].above = link(upper);
    nodes[upper].below = link(lower);
}

int status_below(int edge) { return nodes[edge].below; }

int status_above(int edge) { return nodes[edge].above; }
