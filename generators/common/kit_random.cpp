/*
 * Keeps one 64-bit state for the whole program, which each draw advances; seeding sets where the
 * sequence starts.
 */
#include "kit_random.h"

namespace kit_random {

namespace {
uint64_t random_state;
} // namespace

void seed_random(uint64_t seed) { random_state = seed; }

uint64_t next_random() {
    random_state += 0x9E3779B97F4A7C15u;
    uint64_t z = random_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int32_t random_between(int32_t low, int32_t high) {
    // Widened first: the full int32_t range has 2^32 values, too many for 32 bits.
    const uint64_t size = static_cast<uint64_t>(int64_t{high} - int64_t{low}) + 1;
    // The draws from `limit` on would make the low values likelier.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % size;
    // For size 6 the limit is 2^64 - 4, so the top four draws are taken again.
    uint64_t draw = next_random();
    while (draw >= limit) draw = next_random();
    return static_cast<int32_t>(int64_t{low} + static_cast<int64_t>(draw % size));
}

} // namespace kit_random
