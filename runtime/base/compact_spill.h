// The spill file of a pipe's look-ahead, kept in memory. What a look-ahead
// keeps is a block, then the blanks it passed, then the block where it
// stopped; padding blanks are mostly one line (or sixteen spaces) again and
// again. So the bytes are kept as a table of units of at most 16 bytes,
// each cut after a line feed, with a count of how often each comes in a
// row: 100 MB of blank lines take one entry. Only bytes beyond the table go
// to a real temporary file, which the platform opens then, and so subject to
// the limits on open files and file size. The table holds `compact_spill_units` units:
// in the worst case (no unit the same as the one before it, each a lone
// line feed after a different one) about 6 KB of bytes.
//
// It behaves as a file: one position for reading and writing, and calls
// that fail give -1 with errno, as the system's do. It is written only at
// its end, as the runtime does.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int compact_spill_units = 4096;

// The platform's temporary file that takes the bytes beyond the table. Each
// call that fails sets errno.
struct SpillFile {
    // An unnamed file for reading and writing, gone when closed: a
    // descriptor, or -1.
    int (*open)();
    // Writes all of `size` bytes at `offset`, or fails with false.
    bool (*write_at)(int file, const uint8_t* bytes, size_t size, int64_t offset);
    // Reads at most `size` bytes at `offset`: how many, 0 at the end, -1.
    int64_t (*read_at)(int file, uint8_t* buffer, size_t size, int64_t offset);
    void (*close)(int file);
};

// The handles of compact spills lie below -1, the platform's "no handle",
// where no descriptor can be.
bool is_compact_spill(intptr_t handle);

// False when every compact spill is in use; the caller then makes a real
// file. `file` is where the bytes beyond the table go.
bool compact_spill_open(intptr_t* handle, const SpillFile* file);
void compact_spill_close(intptr_t handle);

int64_t compact_spill_read(intptr_t handle, uint8_t* buffer, size_t size);
int64_t compact_spill_write(intptr_t handle, const uint8_t* bytes, size_t size);
int64_t compact_spill_tell(intptr_t handle);
int64_t compact_spill_seek(intptr_t handle, int64_t position);
int compact_spill_truncate(intptr_t handle);
