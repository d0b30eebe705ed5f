#include "shapes.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "path_data.h"

const char* shape_name(Shape shape) {
    switch (shape) {
    case Shape::circle: return "circle";
    case Shape::star: return "star";
    case Shape::spiky_star: return "spiky_star";
    case Shape::late_crossing: return "late_crossing";
    case Shape::tangle: return "tangle";
    }
    return "";
}

namespace {

uint64_t state;

uint32_t draw() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
}

// Every point at its own angle, radii at least 10000: the rounding to whole
// coordinates keeps the angles in order, so the polygon is simple.
void place(int k, int n, double radius) {
    const double angle = 6.283185307179586 * (k - 1) / n;
    point_x[k] = static_cast<int16_t>(std::lround(radius * std::cos(angle)));
    point_y[k] = static_cast<int16_t>(std::lround(radius * std::sin(angle)));
}

} // namespace

void make_shape(Shape shape, int n) {
    state = 12345;
    point_count = static_cast<int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        double radius = 32000;
        if (shape == Shape::spiky_star)
            radius = k % 2 == 0 ? 32000 : 10000;
        else if (shape != Shape::circle)
            radius = 10000 + draw() % 22001;
        place(k, n, radius);
        path[k] = static_cast<int16_t>(k);
    }
    if (shape == Shape::late_crossing) std::swap(path[n - 20], path[n - 18]);
    if (shape == Shape::tangle)
        for (int i = n - n / 5; i < n; ++i) std::swap(path[i], path[i + static_cast<int>(draw() % (n - i + 1))]);
}
