// Closed paths for the benchmarks, written into pathcheck's tables: simple
// polygons of every kind the crossing pass meets, and faulty variants.
#pragma once

enum class Shape {
    circle,       // points on a circle, convex up to rounding
    star,         // random radius at evenly spaced angles
    spiky_star,   // long and short radii in turn: long thin spikes
    late_crossing, // a star with two positions swapped near the end
    tangle,       // a star whose last fifth is visited in random order
};

const char* shape_name(Shape shape);

// Fills point_count, point_x, point_y and path with `n` points; path is the
// identity for the simple shapes.
void make_shape(Shape shape, int n);
