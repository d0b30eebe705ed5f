// The explicit vectors of the crossing pass's hot loops, in the form that
// g++ and clang++ both take (their vector extensions), so that both compile
// them to the same vector code at -O2: left to themselves, clang++ widens
// 16-bit compares to 32 bits, and g++ vectorises little at -O2. A compiler
// without the extensions, or a target without vector registers, gets the
// plain loop beside each, chosen here when compiling.
#pragma once
#include <cstdint>
#include <cstring>

// The compares of every row are called in the rows' loops: inlined there,
// as g++ at -O2 would otherwise call them.
#if defined(__GNUC__)
#define PATHCHECK_IN_LOOP inline __attribute__((always_inline))
#else
#define PATHCHECK_IN_LOOP inline
#endif

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__ARM_NEON)) && !defined(PATHCHECK_PLAIN_LOOPS)
#define PATHCHECK_VECTORS 1

namespace pathcheck {

// One machine register each: wider vectors cost g++ ten times as much.
typedef int16_t HalfLanes __attribute__((vector_size(16)));
typedef int8_t ByteLanes __attribute__((vector_size(16)));
typedef int32_t WideLanes __attribute__((vector_size(16)));
typedef uint32_t UnsignedLanes __attribute__((vector_size(16)));
typedef float SideLanes __attribute__((vector_size(16)));

// Eight 16-bit values from a table, wherever they stand in it.
PATHCHECK_IN_LOOP HalfLanes half_lanes_at(const int16_t* table) {
    HalfLanes lanes;
    std::memcpy(&lanes, table, sizeof lanes);
    return lanes;
}

// The lower of each pair of lanes.
PATHCHECK_IN_LOOP HalfLanes lower_lanes(HalfLanes a, HalfLanes b) {
    const HalfLanes a_lower = a < b;
    return (a & a_lower) | (b & ~a_lower);
}

} // namespace pathcheck
#endif
