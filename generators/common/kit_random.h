// The generators' own pseudo-random numbers: the same sequence from the same
// seed on every platform and compiler, as each draw is 64-bit integer
// arithmetic only.
#pragma once
#include <cstdint>

namespace kit_random {

// splitmix64: the state advances by 0x9E3779B97F4A7C15 at each draw, and
// the draw is the new state z mixed as
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//   z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//   z =  z ^ (z >> 31)
// every product taken modulo 2^64. Any seed, 0 included, starts a full
// sequence.
void seed_random(uint64_t seed);
uint64_t next_random();

// A whole number from `low` to `high` (low <= high), each equally likely:
// draws above the largest multiple of the range's size are drawn again, so
// no value is favoured.
int32_t random_between(int32_t low, int32_t high);

// Puts `items[0..count-1]` in a random order (Fisher-Yates, from the end).
template <class Item>
void shuffle(Item* items, int count) {
    for (int i = count - 1; i > 0; --i) {
        const int j = random_between(0, i);
        const Item kept = items[i];
        items[i] = items[j];
        items[j] = kept;
    }
}

} // namespace kit_random
