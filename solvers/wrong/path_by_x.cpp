// A contestant's path: the points from left to right, then back to the
// first. Wrong: the closing edge crosses the others unless the points happen
// to lie in convex position with the right order.
#include <algorithm>
#include <cstdio>

namespace {

int point_count;
int xs[1001], ys[1001], picks[1001];

} // namespace

int main() {
    if (std::scanf("%d", &point_count) != 1) return 0;
    for (int k = 1; k <= point_count; ++k) {
        if (std::scanf("%d %d", &xs[k], &ys[k]) != 2) return 0;
        picks[k] = k;
    }
    std::sort(picks + 1, picks + point_count + 1,
              [](int a, int b) { return xs[a] != xs[b] ? xs[a] < xs[b] : ys[a] < ys[b]; });
    for (int k = 1; k <= point_count; ++k) std::printf("%d\n", picks[k]);
}
