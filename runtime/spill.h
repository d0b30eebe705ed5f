// A pipe's look-ahead store: the bytes that a look-ahead read past the
// buffer, kept so that reading can go back to them. They go to one of the
// program's compact tables in memory first (spill_table.h); only those
// beyond it go to a temporary file of the platform's, which is opened then,
// and so subject to the limits on open files and file size. A spill that
// finds no table free keeps every byte in such a file.
//
// It is written only at its end, as the look-ahead does, and read from any
// position.
#pragma once
#include <cstdint>
#include "platform.h"
#include "spill_table.h"

struct Spill {
    bool open = false;
    SpillTable table;
    PlatformHandle file = no_handle; // the bytes after the table's
    int64_t file_size = 0;
    int64_t file_at = 0;  // the file's own position, -1 when unknown
    int64_t position = 0; // of the next read, from the first byte kept
};

// Takes a table where one is free.
void spill_open(Spill& spill);
void spill_close(Spill& spill);

// Appends all `count` bytes: 0, or the code of the file's failure.
uint16_t spill_append(Spill& spill, const uint8_t* bytes, int count);
// Up to `size` bytes from the position on, fewer only at the end or on a
// fault: *got tells how many, 0 at the end.
uint16_t spill_read(Spill& spill, uint8_t* buffer, int size, int* got);

inline int64_t spill_tell(const Spill& spill) { return spill.position; }
// Within what the spill holds.
inline void spill_seek(Spill& spill, int64_t position) { spill.position = position; }

// Holds nothing again. The file goes, so that no descriptor is held while
// nothing spills; the table stays.
void spill_empty(Spill& spill);
