#include "status_tree.h"

#include "path_data.h"

namespace {

// One node per edge, 16-bit links since edge numbers fit: few pages for a
// short path. Besides the tree links, each node knows its neighbours in the
// order, so that the sweep's many neighbour queries walk no tree.
struct Node {
    int16_t left, right, parent;
    int16_t below, above;
};
Node nodes[max_points + 1];
int root;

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
    const int p = nodes[old_child].parent;
    if (p == 0)
        root = new_child;
    else if (nodes[p].left == old_child)
        nodes[p].left = link(new_child);
    else
        nodes[p].right = link(new_child);
    if (new_child != 0) nodes[new_child].parent = link(p);
}

// Lifts `node` above its parent, keeping the order.
void rotate_up(int node) {
    const int p = nodes[node].parent;
    replace_child(p, node);
    Node& n = nodes[node];
    if (nodes[p].left == node) {
        nodes[p].left = n.right;
        if (n.right != 0) nodes[n.right].parent = link(p);
        n.right = link(p);
    } else {
        nodes[p].right = n.left;
        if (n.left != 0) nodes[n.left].parent = link(p);
        n.left = link(p);
    }
    nodes[p].parent = link(node);
}

// Hangs `edge` as a leaf under `p` on the given side, between `lower` and
// `upper` in the order, and restores the heap order of the priorities.
void attach(int edge, int p, bool goes_left, int lower, int upper) {
    nodes[edge] = Node{0, 0, link(p), link(lower), link(upper)};
    if (lower != 0) nodes[lower].above = link(edge);
    if (upper != 0) nodes[upper].below = link(edge);
    if (p == 0)
        root = edge;
    else if (goes_left)
        nodes[p].left = link(edge);
    else
        nodes[p].right = link(edge);
    const uint32_t own = priority(edge);
    while (nodes[edge].parent != 0 && priority(nodes[edge].parent) < own) rotate_up(edge);
}

// Inserts `edge` right above `node` (0: at the bottom).
void attach_above(int edge, int node) {
    if (node == 0) {
        int lowest = root;
        while (lowest != 0 && nodes[lowest].left != 0) lowest = nodes[lowest].left;
        attach(edge, lowest, true, 0, lowest);
    } else if (nodes[node].right == 0) {
        attach(edge, node, false, node, nodes[node].above);
    } else {
        // The next one up is the lowest of the right subtree; its left is free.
        const int next = nodes[node].above;
        attach(edge, next, true, node, next);
    }
}

} // namespace

void status_clear() { root = 0; }

bool status_insert(int edge, int (*place)(int edge, int present)) {
    int p = 0;
    bool goes_left = false;
    int lower = 0, upper = 0;
    for (int node = root; node != 0;) {
        const int side = place(edge, node);
        if (side == 0) return false;
        p = node;
        goes_left = side < 0;
        if (goes_left) {
            upper = node;
            node = nodes[node].left;
        } else {
            lower = node;
            node = nodes[node].right;
        }
    }
    attach(edge, p, goes_left, lower, upper);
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
    while (nodes[edge].left != 0 && nodes[edge].right != 0) {
        const int l = nodes[edge].left, r = nodes[edge].right;
        rotate_up(priority(l) > priority(r) ? l : r);
    }
    replace_child(edge, nodes[edge].left != 0 ? nodes[edge].left : nodes[edge].right);
    const int lower = nodes[edge].below, upper = nodes[edge].above;
    if (lower != 0) nodes[lower].above = link(upper);
    if (upper != 0) nodes[upper].below = link(lower);
}

int status_below(int edge) { return nodes[edge].below; }

int status_above(int edge) { return nodes[edge].above; }
