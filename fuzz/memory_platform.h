// A platform layer over bytes in memory, for fuzzing the runtime in-process.
// The harness sets up one data file and one standard output sink per run and
// can make a chosen read fail.
#pragma once
#include <csetjmp>
#include <cstdint>
#include "platform.h"

constexpr int max_data = 1 << 16;

struct MemoryPlatform {
    // The one named file, "data".
    const uint8_t* data;
    int length;
    HandleKind kind;
    uint8_t chunk_seed;  // varies how many bytes each read delivers
    int failing_read;    // the read call (1-based) that fails; 0 = none
    bool fault_fired;
    // Calls made, so that the harness can see which operations touched the platform.
    int reads;
    int writes;
    // Standard output: what was accepted, up to `capacity` bytes.
    uint8_t sink[max_data];
    int sunk;
    int capacity;
    // Where platform_exit goes back to, and the code it was given.
    jmp_buf* exit_jump;
    int exit_code;
};

extern MemoryPlatform memory;

constexpr uint16_t injected_read_fault = 161;

// Starts a run on these bytes.
void reset_memory_platform(const uint8_t* data, int length, HandleKind kind, uint8_t chunk_seed,
                           int failing_read, int capacity);
