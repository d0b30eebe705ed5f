// Just enough decoding of x86-64 machine code for the fault handler to tell
// faults apart that the processor reports alike: a quotient too large from a
// division by zero, and a privileged instruction from a bad memory access.
#pragma once
#include <cstdint>

// Where the divisor of a div or idiv instruction lies.
struct DivisorPlace {
    bool in_memory;
    int register_number; // 0 rax ... 15 r15, in the processor's numbering
    bool high_byte;      // ah, ch, dh or bh
    uintptr_t address;   // of a divisor in memory
    int size;            // 1, 2, 4 or 8 bytes
};

// Both read up to 32 bytes from `code`: a copy of the instruction's 15
// bytes padded with zeros.

// Decodes the instruction at `code`, which sits at `instruction_address`; `registers` are the general registers in the
// processor's numbering. False when it is not a div or idiv whose divisor
// this decoder can place.
bool find_divisor(const uint8_t* code, uintptr_t instruction_address, const uint64_t registers[16],
                  DivisorPlace* place);

// True when the instruction at `code` may be run only by the kernel.
bool is_privileged_instruction(const uint8_t* code);
