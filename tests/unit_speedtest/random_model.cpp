#include "random_model.h"

namespace {
constexpr uint64_t p1 = 500009, p2 = 600011, p3 = 765241;
} // namespace

ModelGenerator model_after_reseed() {
    // Four steps of the reseeding recurrence from 0, each taken mod 65000.
    uint64_t s = 0;
    uint64_t taken[4];
    for (uint64_t& t : taken) {
        s = (s + 1) * 998 % 1000003;
        t = s % 65000;
    }
    return {s, taken[0] * taken[1] % p2, taken[2] * taken[3] % p3};
}

int model_next_below_100(ModelGenerator& g) {
    g.s1 = (g.s1 + 1) * 706 % p1;
    g.s2 = (g.s2 + 1) * 774 % p2;
    g.s3 = (g.s3 + 1) * 871 % p3;
    // s1/p1 + s2/p2 + s3/p3 = n/d exactly; both fit in 64 bits.
    const uint64_t d = p1 * p2 * p3;
    uint64_t n = g.s1 * p2 * p3 + g.s2 * p1 * p3 + g.s3 * p1 * p2;
    uint64_t fraction = n % d;
    // floor(100 * fraction / d), one decimal digit at a time.
    uint64_t tens = fraction * 10 / d;
    uint64_t ones = fraction * 10 % d * 10 / d;
    return static_cast<int>(tens * 10 + ones);
}
