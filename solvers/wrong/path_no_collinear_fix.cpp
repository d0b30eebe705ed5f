// A contestant's path: the points by angle around the lowest one, nearer
// first on a tie, but with no special walk of the last ray. Wrong where the
// last ray holds two or more points: the path goes out along it and comes
// back over itself to the lowest point.
#include <algorithm>
#include <cstdio>

namespace {

int point_count;
long long xs[1001], ys[1001];
int picks[1001];
int centre;

long long turn(int a, int b) {
    return (xs[a] - xs[centre]) * (ys[b] - ys[centre]) - (ys[a] - ys[centre]) * (xs[b] - xs[centre]);
}

long long distance(int a) {
    return (xs[a] - xs[centre]) * (xs[a] - xs[centre]) + (ys[a] - ys[centre]) * (ys[a] - ys[centre]);
}

} // namespace

int main() {
    if (std::scanf("%d", &point_count) != 1) return 0;
    centre = 1;
    for (int k = 1; k <= point_count; ++k) {
        if (std::scanf("%lld %lld", &xs[k], &ys[k]) != 2) return 0;
        if (ys[k] < ys[centre] || (ys[k] == ys[centre] && xs[k] < xs[centre])) centre = k;
    }
    int count = 0;
    for (int k = 1; k <= point_count; ++k)
        if (k != centre) picks[++count] = k;
    std::sort(picks + 1, picks + count + 1, [](int a, int b) {
        const long long t = turn(a, b);
        return t != 0 ? t > 0 : distance(a) < distance(b);
    });
    std::printf("%d\n", centre);
    for (int k = 1; k <= count; ++k) std::printf("%d\n", picks[k]);
}
