// Closed paths for the benchmarks and the differential test, written into
// pathcheck's tables: simple polygons of every kind the crossing pass meets,
// faulty variants, and paths drawn against the sweep.
#pragma once

enum class Shape {
    circle,        // points on a circle, convex up to rounding
    star,          // random radius at evenly spaced angles
    spiky_star,    // long and short radii in turn: long thin spikes
    late_crossing, // a star with two positions swapped near the end
    tangle,        // a star whose last fifth is visited in random order
    // Drawn against the sweep:
    comb,           // long edges zigzagging upwards, all in the status at once, met bottom to top
    comb_late,      // the comb with two positions swapped near the end
    wedges,         // teeth that are thin wedges, two long edges meeting at each tip
    nested,         // a zigzag narrowing upwards: every edge's stretch of the sweep holds the next
    nested_late,    // the nested zigzag with two positions swapped near the end
    snake,          // a boustrophedon over a block of grid points: collinear runs, equal x everywhere
    first_row_last, // a comb whose first edge crosses the edge that the sweep meets last
    early_row_last, // the same crossing from about edge N/20: where the race between search and brute force is closest
    // Drawn against the brute force's groups of consecutive edges:
    spiral,      // a square spiral out and back: every group of the way out holds the edges before it in its box
    spiral_late, // the spiral with two positions swapped near the end
    hooks,        // nested hooks opening to the left, one hook a group, a small wiggle in each group between
    hooks_tangle, // the hooks folded back early on the path, and a tangle after them
    hooks_fold_deep, // the same, folded back 3/5 of the way along
};

// Every shape, in the order above: the benchmarks and the differential
// test run them all.
inline constexpr Shape every_shape[] = {
    Shape::circle, Shape::star,           Shape::spiky_star,     Shape::late_crossing, Shape::tangle,
    Shape::comb,   Shape::comb_late,      Shape::wedges,         Shape::nested,        Shape::nested_late,
    Shape::snake,  Shape::first_row_last, Shape::early_row_last, Shape::spiral,        Shape::spiral_late,
    Shape::hooks,  Shape::hooks_tangle,   Shape::hooks_fold_deep,
};

const char* shape_name(Shape shape);

// Whether the shape is a simple polygon, which the pass must accept.
bool shape_is_simple(Shape shape);

// Fills point_count, point_x, point_y and path with `n` points (at least 16).
void make_shape(Shape shape, int n);
