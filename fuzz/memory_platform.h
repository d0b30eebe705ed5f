// A platform layer over bytes in memory, for fuzzing the runtime and the
// programs in-process. The harness sets up the named files, the arguments
// and one standard output sink per run and can make a chosen read fail.
#pragma once
#include <csetjmp>
#include <cstdint>
#include "platform.h"

constexpr int max_data = 1 << 16;

// A file that the program can open by its name.
struct MemoryFile {
    const char* name;
    const uint8_t* data;
    int length;
    HandleKind kind;
    int position;
    bool open;
};

constexpr int max_memory_files = 4;

struct MemoryPlatform {
    MemoryFile files[max_memory_files];
    int file_count;
    // The program's arguments after its name.
    const char* const* args;
    int arg_count;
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

// Starts a run without files or arguments.
void reset_memory_platform(uint8_t chunk_seed, int failing_read, int capacity);
// Adds a file to the run; a later file of the same name is not found.
void add_memory_file(const char* name, const uint8_t* data, int length, HandleKind kind);
void set_memory_args(const char* const* args, int count);
