// The process's own address space, as far as the fault handler must know it.
#pragma once
#include <cstdint>

struct MemoryRange {
    uintptr_t start; // first byte
    uintptr_t end;   // one past the last byte
    bool readable;
};

// Finds the mapping that holds `address`; false when there is none or the
// platform cannot tell. Safe in a signal handler: no allocation, and no calls
// beyond open, read and close.
bool find_mapping(uintptr_t address, MemoryRange* range);

// True when every byte from `address` to `address + size - 1` may be read.
bool is_readable(uintptr_t address, uintptr_t size);
