#include "random.h"

#include <cmath>

uint32_t random_seed = 0;
uint32_t seed_copy = 0;
bool needs_reseed = true;
uint32_t random_s2 = 0;
uint32_t random_s3 = 0;

namespace {

// Anyone who assigns random_seed makes the generator start again from it.
void reseed_check() {
    if (needs_reseed || random_seed != seed_copy) {
        needs_reseed = false;
        seed_copy = random_seed;
        reseed();
    }
}

// One step of a component: ((x + 1) * factor) mod modulus, the product in
// 64 bits so that it never overflows.
uint32_t step(uint32_t x, uint32_t factor, uint32_t modulus) {
    return static_cast<uint32_t>((static_cast<uint64_t>(x) + 1) * factor % modulus);
}

} // namespace

void reseed() {
    random_seed = random_seed % 1000003;
    uint64_t a = random_integer(65000);
    uint64_t b = random_integer(65000);
    random_s2 = static_cast<uint32_t>(a * b % 600011);
    a = random_integer(65000);
    b = random_integer(65000);
    random_s3 = static_cast<uint32_t>(a * b % 765241);
}

uint32_t random_integer(uint32_t limit) {
    reseed_check();
    random_seed = step(random_seed, 998, 1000003);
    seed_copy = random_seed;
    if (limit == 0) return 0;
    return random_seed % limit;
}

long double random_fraction() {
    reseed_check();
    random_seed = step(random_seed, 706, 500009);
    seed_copy = random_seed;
    random_s2 = step(random_s2, 774, 600011);
    random_s3 = step(random_s3, 871, 765241);
    long double sum = random_seed / 500009.0L + random_s2 / 600011.0L + random_s3 / 765241.0L;
    // The sum lies in [0, 3), so taking off its integer part is exact.
    return sum - std::floor(sum);
}

int32_t random_below(int32_t limit) {
    return static_cast<int32_t>(random_fraction() * limit);
}
