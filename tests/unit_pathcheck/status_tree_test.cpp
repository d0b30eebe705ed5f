#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "path_data.h"
#include "path_generator.h"
#include "crossing/status_tree.h"

using namespace pathcheck;

namespace {

// Edges stand for numbers here: each is placed by its key.
int key[max_points + 1];

int by_key(int edge, int present) { return key[edge] > key[present] ? 1 : -1; }

// The AVL bound on the height of a tree of `size` nodes.
double height_bound(int size) { return 1.4405 * std::log2(size + 2.0) - 0.3277; }

// The present edges, read upwards from `lowest` through the neighbour
// links, must be exactly those with the keys in order.
void expect_order(int lowest, const int* sorted, int size) {
    int edge = lowest;
    for (int k = 0; k < size; ++k) {
        ASSERT_EQ(edge, sorted[k]) << "place " << k;
        ASSERT_EQ(status_below(edge), k == 0 ? 0 : sorted[k - 1]);
        edge = status_above(edge);
    }
    EXPECT_EQ(edge, 0);
}

enum class Order { rising, falling, from_both_ends, random };

void make_order(Order order, Random& random, int n, int* edges) {
    for (int k = 0; k < n; ++k) edges[k] = k + 1;
    if (order == Order::falling) std::reverse(edges, edges + n);
    if (order == Order::from_both_ends)
        for (int k = 0; k < n; ++k) edges[k] = k % 2 == 0 ? k / 2 + 1 : n - k / 2;
    if (order == Order::random)
        for (int k = n - 1; k > 0; --k) std::swap(edges[k], edges[random.between(0, k)]);
}

} // namespace

// Edges inserted and removed in the orders that unbalance a plain search
// tree, from the root and next to a neighbour: the order stays right, the
// height within the AVL bound, and the steps of each operation within a
// small multiple of the height.
TEST(StatusTree, StaysBalancedInEveryOrder) {
    Random random{4};
    static int inserted[max_points + 1], removed[max_points + 1], sorted[max_points + 1];
    for (const Order insert_order : {Order::rising, Order::falling, Order::from_both_ends, Order::random})
        for (const Order remove_order : {Order::rising, Order::falling, Order::random})
            for (const bool near : {false, true}) {
                const int n = 700;
                make_order(insert_order, random, n, inserted);
                make_order(remove_order, random, n, removed);
                for (int k = 1; k <= n; ++k) key[k] = k;
                status_clear();
                int size = 0;
                for (int k = 0; k < n; ++k) {
                    const int edge = inserted[k];
                    int64_t work = 0;
                    // Next to the edge inserted before: close by for the
                    // rising and falling orders, far off for the others.
                    const int stopped = near && k > 0 ? status_insert_near(edge, inserted[k - 1], by_key, work)
                                                      : status_insert(edge, by_key, work);
                    ASSERT_EQ(stopped, 0);
                    sorted[size++] = edge;
                    ASSERT_LE(status_height(), height_bound(size));
                    ASSERT_LE(work, 4 * height_bound(size) + 12);
                }
                std::sort(sorted, sorted + size);
                expect_order(sorted[0], sorted, size);
                for (int k = 0; k < n; ++k) {
                    int64_t work = 0;
                    status_remove(removed[k], work);
                    std::remove(sorted, sorted + size, removed[k]);
                    --size;
                    ASSERT_LE(status_height(), height_bound(size));
                    ASSERT_LE(work, 4 * height_bound(size + 1) + 12);
                    if (k % 50 == 0 && size > 0) expect_order(sorted[0], sorted, size);
                    if (HasFatalFailure()) return;
                }
                EXPECT_EQ(status_height(), 0);
            }
}

// A placement that stops the insertion leaves the set as it was.
TEST(StatusTree, StoppedInsertionChangesNothing) {
    for (int k = 1; k <= 20; ++k) key[k] = k;
    status_clear();
    int64_t work = 0;
    for (int k = 1; k <= 19; ++k) ASSERT_EQ(status_insert(k, by_key, work), 0);
    const int height = status_height();
    const int stopped = status_insert(20, [](int, int present) { return present == 7 ? 0 : present < 7 ? 1 : -1; }, work);
    EXPECT_EQ(stopped, 7);
    EXPECT_EQ(status_height(), height);
    EXPECT_EQ(status_above(19), 0);
    int sorted[19];
    for (int k = 0; k < 19; ++k) sorted[k] = k + 1;
    expect_order(1, sorted, 19);
}
