// Just enough decoding of x86 machine code, 32-bit or 64-bit, for the fault
// handlers to tell faults apart that the processor reports alike: a quotient
// too large from a division by zero, and a privileged instruction from a bad
// memory access.
#pragma once
#include <cstdint>

// Reads `size` bytes of memory at `address` into `to`, without faulting
// where there is no memory; false when they cannot be read.
using ReadMemory = bool (*)(uintptr_t address, uint8_t* to, int size);

// The processor's mode decides what some bytes mean: 0x40 to 0x4F are REX
// prefixes in 64-bit code and inc or dec in 32-bit code, and a memory
// operand without base or index is relative to the next instruction in one
// and an absolute address in the other.
enum class X86Mode { bits_32, bits_64 };

// Both read up to 32 bytes from `code`: a copy of the instruction's 15
// bytes padded with zeros.

// Whether the division at `code`, which sits at `instruction_address`, has
// a zero divisor: the processor reports a quotient too large for its
// register as a division by zero too. `registers` are the general registers
// in the processor's numbering (the first 8 alone in 32-bit code); a divisor
// in memory is fetched with `read`.
// True when the instruction is no div or idiv that this decoder can place,
// or its divisor cannot be read: a division by zero is then the fault.
bool divisor_is_zero(X86Mode mode, const uint8_t* code, uintptr_t instruction_address,
                     const uint64_t registers[16], ReadMemory read);

// True when the instruction at `code` may be run only by the kernel.
bool is_privileged_instruction(X86Mode mode, const uint8_t* code);
