#include "fpu_settings.h"

#include <cfenv>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)

namespace {

// x87 control word: exception masks in bits 0-5, precision in 8-9, rounding
// in 10-11.
constexpr uint16_t x87_mask_denormal = 1 << 1;
constexpr uint16_t x87_mask_underflow = 1 << 4;
constexpr uint16_t x87_mask_inexact = 1 << 5;
constexpr uint16_t x87_reserved = 1 << 6; // reads as 1 after a reset
constexpr uint16_t x87_precision_64 = 3 << 8;
constexpr uint16_t x87_round_nearest = 0 << 10;
constexpr uint16_t x87_control = x87_mask_denormal | x87_mask_underflow | x87_mask_inexact |
                                 x87_reserved | x87_precision_64 | x87_round_nearest;

// MXCSR: exception flags in bits 0-5, masks in 7-12, rounding in 13-14;
// flush-to-zero and denormals-are-zero stay off, so results stay exact.
constexpr uint32_t sse_mask_denormal = 1 << 8;
constexpr uint32_t sse_mask_underflow = 1 << 11;
constexpr uint32_t sse_mask_inexact = 1 << 12;
constexpr uint32_t sse_round_nearest = 0 << 13;
constexpr uint32_t sse_control = sse_mask_denormal | sse_mask_underflow | sse_mask_inexact | sse_round_nearest;

} // namespace

void reset_fpu() {
    // fninit drops every pending x87 exception and empties the register stack.
    asm volatile("fninit\n\tfldcw %0" : : "m"(x87_control));
#if defined(__x86_64__) || defined(__SSE__)
    uint32_t mxcsr = sse_control;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#endif
}

#elif defined(__aarch64__)

namespace {

// FPCR: round to nearest (bits 22-23 zero), no flush to zero, and the trap
// enables for invalid operation, division by zero and overflow. Most cores
// implement no trapping; on those the enable bits read back as zero and the
// conditions only raise their sticky flags.
constexpr uint64_t fpcr_trap_invalid = 1 << 8;
constexpr uint64_t fpcr_trap_divide = 1 << 9;
constexpr uint64_t fpcr_trap_overflow = 1 << 10;

} // namespace

void reset_fpu() {
    uint64_t fpcr = fpcr_trap_invalid | fpcr_trap_divide | fpcr_trap_overflow;
    asm volatile("msr fpcr, %0\n\tmsr fpsr, xzr" : : "r"(fpcr));
}

#else

// Elsewhere the standard environment is the nearest on offer: rounding to
// nearest and no pending flags, without traps.
void reset_fpu() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

#endif
