// Generated contents for pathcheck's tables: points and paths of kinds where
// the crossing rules meet their special cases often.
#pragma once
#include <cstdint>

// A small deterministic generator (splitmix64).
struct Random {
    uint64_t state;
    uint64_t next();
    int below(int bound); // 0 .. bound-1
    int between(int low, int high); // low .. high
};

// How many instances each test runs: small in CI, large for the full run.
extern int64_t instance_scale;

// Fills point_count, point_x, point_y and path with `n` points drawn from a
// grid of `grid` + 1 columns and rows, in one of several path shapes; many
// are simple polygons with touches and collinear runs, many are not.
void generate_small_path(Random& random, int n, int grid);

// A simple polygon of `n` points on a wide grid (a star or an x-monotone
// outline), often with one planted fault late on the path, or a tangle.
void generate_large_path(Random& random, int n);

// The tables as text, for a failure message.
const char* describe_path();
