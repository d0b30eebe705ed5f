#include "path_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "path_data.h"

using namespace pathcheck;

int64_t instance_scale = 1;

uint64_t Random::next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }

int Random::between(int low, int high) { return low + below(high - low + 1); }

namespace {

void identity_path(int n) {
    for (int i = 1; i <= n; ++i) path[i] = static_cast<int16_t>(i);
}

void shuffle_path(Random& random, int n) {
    for (int i = n; i > 1; --i) std::swap(path[i], path[random.between(1, i)]);
}

// Points in the order of their angle around (cx, cy), nearer first on ties:
// a star-shaped outline, simple unless points meet on a ray.
// The keys are rounded to double through memory: the x87 unit keeps a value
// wider in one comparison than in the next, the order is then no order, and
// the sort runs off the path.
double rounded(double value) {
    volatile double kept = value;
    return kept;
}

void order_by_angle(int n, double cx, double cy) {
    identity_path(n);
    std::sort(path + 1, path + n + 1, [&](int16_t a, int16_t b) {
        const double ta = rounded(std::atan2(point_y[a] - cy, point_x[a] - cx));
        const double tb = rounded(std::atan2(point_y[b] - cy, point_x[b] - cx));
        if (ta != tb) return ta < tb;
        return rounded(std::hypot(point_x[a] - cx, point_y[a] - cy)) <
               rounded(std::hypot(point_x[b] - cx, point_y[b] - cy));
    });
}

// Lower chain left to right, then upper chain right to left.
void order_x_monotone(Random& random, int n) {
    identity_path(n);
    std::sort(path + 1, path + n + 1, [](int16_t a, int16_t b) {
        return point_x[a] != point_x[b] ? point_x[a] < point_x[b] : point_y[a] < point_y[b];
    });
    int lower = 0, upper = 0;
    int16_t chain[max_points + 1];
    for (int i = 1; i <= n; ++i) {
        if (i == 1 || i == n || random.below(2) == 0)
            path[++lower] = path[i];
        else
            chain[++upper] = path[i];
    }
    for (int k = upper; k >= 1; --k) path[++lower] = chain[k];
}

// One small change that often makes a touch or crossing.
void mutate(Random& random, int n) {
    if (n < 2) return;
    const int a = random.between(1, n), b = random.between(1, n);
    switch (random.below(4)) {
    case 0: // two points change places on the path
        std::swap(path[a], path[b]);
        break;
    case 1: // a second point in the same place
        point_x[path[a]] = point_x[path[b]];
        point_y[path[a]] = point_y[path[b]];
        break;
    case 2: { // a point moved to the middle of an edge, when that is a grid point
        const int c = b % n + 1;
        const int sx = point_x[path[b]] + point_x[path[c]], sy = point_y[path[b]] + point_y[path[c]];
        if (sx % 2 == 0 && sy % 2 == 0) {
            point_x[path[a]] = static_cast<int16_t>(sx / 2);
            point_y[path[a]] = static_cast<int16_t>(sy / 2);
        }
        break;
    }
    default: // a stretch of the path reversed
        std::reverse(path + std::min(a, b), path + std::max(a, b) + 1);
        break;
    }
}

} // namespace

void generate_small_path(Random& random, int n, int grid) {
    point_count = static_cast<int16_t>(n);
    const int shape = random.below(5);
    for (int k = 1; k <= n; ++k) {
        if (shape == 4) { // everything on one line through the grid
            const int t = random.between(0, grid);
            point_x[k] = static_cast<int16_t>(t);
            point_y[k] = static_cast<int16_t>((t * 2 + 1) % (grid + 1));
            if (random.below(2) == 0) point_y[k] = static_cast<int16_t>(t);
        } else {
            point_x[k] = static_cast<int16_t>(random.between(0, grid));
            point_y[k] = static_cast<int16_t>(random.between(0, grid));
        }
    }
    switch (shape) {
    case 0:
        identity_path(n);
        shuffle_path(random, n);
        break;
    case 1:
    case 2:
        order_by_angle(n, grid / 2.0 + 0.25, grid / 2.0 + 0.125);
        break;
    default:
        order_x_monotone(random, n);
        break;
    }
    const int changes = random.below(3);
    for (int m = 0; m < changes; ++m) mutate(random, n);
}

void generate_large_path(Random& random, int n) {
    point_count = static_cast<int16_t>(n);
    const int spread = random.below(2) == 0 ? 30000 : 2000;
    const bool star = random.below(2) == 0;
    for (int k = 1; k <= n; ++k) {
        if (star) {
            const double angle = 6.283185307179586 * k / n;
            const double radius = spread * (0.2 + 0.8 * random.below(1000) / 1000.0);
            point_x[k] = static_cast<int16_t>(std::lround(radius * std::cos(angle)));
            point_y[k] = static_cast<int16_t>(std::lround(radius * std::sin(angle)));
        } else {
            point_x[k] = static_cast<int16_t>(random.between(-spread, spread));
            point_y[k] = static_cast<int16_t>(random.between(-spread, spread));
        }
    }
    if (star)
        order_by_angle(n, 0.25, 0.125);
    else
        order_x_monotone(random, n);
    switch (random.below(4)) {
    case 0: // left as it is, usually simple
        break;
    case 1: { // a late swap of two nearby positions
        const int a = random.between(n * 3 / 4, n - 1);
        std::swap(path[a], path[std::min(n, a + random.between(1, 5))]);
        break;
    }
    case 2: // a tangle at the end
        for (int i = n - random.between(2, 40); i < n; ++i)
            std::swap(path[i], path[random.between(i, n)]);
        break;
    default: // a point moved onto another edge far away on the path
        mutate(random, n);
        break;
    }
}

const char* describe_path() {
    static std::string text;
    text = "N = " + std::to_string(point_count) + "\npoints:";
    for (int k = 1; k <= point_count; ++k)
        text += " (" + std::to_string(point_x[k]) + "," + std::to_string(point_y[k]) + ")";
    text += "\npath:";
    for (int i = 1; i <= point_count; ++i) text += " " + std::to_string(path[i]);
    return text.c_str();
}
