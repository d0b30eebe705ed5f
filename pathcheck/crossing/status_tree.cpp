#include "status_tree.h"

#include "path_data.h"

namespace pathcheck {

namespace {

// One node per edge, 16-bit links since edge numbers fit: few pages for a
// short path. Besides the tree links, each node knows its neighbours in the
// order, so that the sweep's many neighbour queries walk no tree, and the
// heights of its two subtrees, so that rebalancing reads only the nodes on
// the way up.
// Children are indexed by side (0 below, 1 above), so that the steps down
// and the rotations choose by index, not by branch: the sides come from the
// geometry and would be guessed wrong half the time.
// Node 0 stands above the root: its child[1] is the root, and it takes the
// writes to the parent of an empty subtree.
struct Node {
    int16_t child[2];
    int16_t parent;
    int16_t below, above;
    int8_t height[2]; // of the subtrees on either side, 0 for none
};
Node nodes[max_points + 1];

int16_t link(int node) { return static_cast<int16_t>(node); }

int root() { return nodes[0].child[1]; }

// The side of `p` that `node` hangs on; node 0 holds the root on side 1.
int side_of(int node, int p) { return p == 0 ? 1 : nodes[p].child[1] == node; }

int height_of(int node) {
    const int low = nodes[node].height[0], high = nodes[node].height[1];
    return (low > high ? low : high) + 1;
}

// Lifts `node` above its parent, keeping the order. The height that the
// grandparent keeps for it is left to the caller.
void rotate_up(int node) {
    const int p = nodes[node].parent;
    const int g = nodes[p].parent;
    const int side = nodes[p].child[1] == node;
    const int moved = nodes[node].child[1 - side];
    nodes[p].child[side] = link(moved);
    nodes[p].height[side] = nodes[node].height[1 - side];
    nodes[moved].parent = link(p);
    nodes[node].child[1 - side] = link(p);
    nodes[node].height[1 - side] = static_cast<int8_t>(height_of(p));
    nodes[p].parent = link(node);
    nodes[node].parent = link(g);
    nodes[g].child[side_of(p, g)] = link(node);
}

// Restores the balance of `node`, whose subtrees are balanced and differ in
// height by at most 2; returns the node now at its place.
int balance(int node, int64_t& work) {
    const int low = nodes[node].height[0], high = nodes[node].height[1];
    if (low - high < 2 && high - low < 2) return node;
    const int side = high > low;
    const int taller = nodes[node].child[side];
    if (nodes[taller].height[1 - side] > nodes[taller].height[side]) {
        const int inner = nodes[taller].child[1 - side];
        rotate_up(inner);
        rotate_up(inner);
        work += 2;
        return inner;
    }
    rotate_up(taller);
    ++work;
    return taller;
}

// Walks up from `node`, one of whose subtrees changed its height,
// rebalancing, and stops as soon as a subtree keeps its height: nothing
// above it changes then. At most one step per level.
void rebalance_up(int node, int64_t& work) {
    for (;;) {
        const int top = balance(node, work);
        ++work;
        const int p = nodes[top].parent;
        if (p == 0) return;
        const int side = side_of(top, p);
        const int height = height_of(top);
        if (nodes[p].height[side] == height) return;
        nodes[p].height[side] = static_cast<int8_t>(height);
        node = p;
    }
}

// Hangs `edge` as a leaf under `p` on the given side, between `lower` and
// `upper` in the order, and rebalances.
void attach(int edge, int p, int side, int lower, int upper, int64_t& work) {
    nodes[edge] = Node{{0, 0}, link(p), link(lower), link(upper), {0, 0}};
    nodes[lower].above = link(edge);
    nodes[upper].below = link(edge);
    if (p == 0) {
        nodes[0].child[1] = link(edge);
        return;
    }
    nodes[p].child[side] = link(edge);
    nodes[p].height[side] = 1;
    rebalance_up(p, work);
}

// Inserts `edge` right above `node` (0: at the bottom).
void attach_above(int edge, int node, int64_t& work) {
    if (node == 0) {
        int lowest = root();
        while (lowest != 0 && nodes[lowest].child[0] != 0) lowest = nodes[lowest].child[0];
        attach(edge, lowest, 0, 0, lowest, work);
    } else if (nodes[node].child[1] == 0) {
        attach(edge, node, 1, node, nodes[node].above, work);
    } else {
        // The next one up is the lowest of the right subtree; its left is free.
        const int next = nodes[node].above;
        attach(edge, next, 0, node, next, work);
    }
}

// Puts `to`, a subtree of the given height, where `from` hangs under its
// parent; returns that parent.
int replace_child(int from, int to, int height) {
    const int p = nodes[from].parent;
    const int side = side_of(from, p);
    nodes[p].child[side] = link(to);
    nodes[p].height[side] = static_cast<int8_t>(height);
    nodes[to].parent = link(p);
    return p;
}

} // namespace

void status_clear() { nodes[0] = Node{}; }

int status_insert(int edge, Place place, int64_t& work) {
    int p = 0;
    int side = 1;
    // bound[0]: the lowest present edge above; bound[1]: the highest below.
    int bound[2] = {0, 0};
    for (int node = root(); node != 0;) {
        const int answer = place(edge, node);
        ++work;
        if (answer == 0) return node;
        p = node;
        side = answer > 0;
        bound[side] = node;
        node = nodes[node].child[side];
    }
    attach(edge, p, side, bound[1], bound[0], work);
    return 0;
}

int status_insert_near(int edge, int near, Place place, int64_t& work) {
    constexpr int longest_walk = 8;
    const int side = place(edge, near);
    ++work;
    if (side == 0) return near;
    // Walk away from `near` while the new edge stays on the same side.
    int passed = near;
    for (int step = 0; step < longest_walk; ++step) {
        const int next = side > 0 ? nodes[passed].above : nodes[passed].below;
        const int next_side = next == 0 ? -side : place(edge, next);
        ++work;
        if (next_side == 0) return next;
        if (next_side != side) {
            attach_above(edge, side > 0 ? passed : next, work);
            return 0;
        }
        passed = next;
    }
    return status_insert(edge, place, work);
}

void status_remove(int edge, int64_t& work) {
    const int l = nodes[edge].child[0], r = nodes[edge].child[1];
    int from;
    if (l == 0 || r == 0) {
        from = replace_child(edge, l | r, height_of(edge) - 1);
    } else {
        // The next edge up is the lowest of the right subtree and has no
        // left child: it leaves its place and takes the place of `edge`,
        // with its subtree heights, which rebalancing then corrects.
        const int next = nodes[edge].above;
        const int keep = nodes[edge].height[1];
        if (next == r) {
            from = next;
        } else {
            from = replace_child(next, nodes[next].child[1], nodes[next].height[1]);
            nodes[next].child[1] = link(r);
            nodes[r].parent = link(next);
        }
        nodes[next].child[0] = link(l);
        nodes[l].parent = link(next);
        nodes[next].height[0] = nodes[edge].height[0];
        if (next != r) nodes[next].height[1] = static_cast<int8_t>(keep);
        const int p = nodes[edge].parent;
        nodes[p].child[side_of(edge, p)] = link(next);
        nodes[next].parent = link(p);
    }
    if (from != 0) rebalance_up(from, work);
    const int lower = nodes[edge].below, upper = nodes[edge].above;
    nodes[lower].above = link(upper);
    nodes[upper].below = link(lower);
}

int status_below(int edge) { return nodes[edge].below; }

int status_above(int edge) { return nodes[edge].above; }

int status_height() { return root() == 0 ? 0 : height_of(root()); }

} // namespace pathcheck
