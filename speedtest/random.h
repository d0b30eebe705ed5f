// The program's pseudo-random generator. Its state is program-wide and the
// program never seeds it, so every run draws the same sequence.
#pragma once
#include <cstdint>

extern uint32_t random_seed; // the seed and, once seeded, the first component
extern uint32_t seed_copy;   // random_seed as the last step left it
extern bool needs_reseed;    // forces the derivation of s2 and s3 at the first draw
extern uint32_t random_s2;
extern uint32_t random_s3;

// An integer in 0 to limit-1: the fraction times the limit, cut toward zero.
int32_t random_below(int32_t limit);
// A real in [0, 1); advances the generator.
long double random_fraction();
// An integer in 0 to limit-1 (0 when the limit is 0); advances random_seed.
uint32_t random_integer(uint32_t limit);
// Derives random_s2 and random_s3 from random_seed.
void reseed();
