// A second, exact model of the program's generator for checking it: whole
// numbers only, with the sum of the three fractions kept as one ratio, so
// that no rounding can hide a fault.
#pragma once
#include <cstdint>

struct ModelGenerator {
    uint64_t s1, s2, s3;
};

// The state right after the reseed from seed 0 that the first draw makes.
ModelGenerator model_after_reseed();

// The next value of random_below(100).
int model_next_below_100(ModelGenerator& g);
