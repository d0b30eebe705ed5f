// The memory of a pipe's look-ahead spill. What a look-ahead keeps is a
// block, then the blanks it passed, then the block where it stopped;
// padding blanks are mostly one line (or sixteen spaces) again and again.
// So the bytes are kept as a table of units of at most 16 bytes, each cut
// after a line feed, with a count of how often each comes in a row: 100 MB
// of blank lines take one entry. A table holds `spill_table_units` units:
// in the worst case (no unit the same as the one before it, each a lone
// line feed after a different one) about 6 KB of bytes.
//
// The tables are the program's own, fixed in number; a spill takes one and
// keeps what it holds here. Bytes are added only at the end.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int spill_table_units = 4096;

struct SpillTable {
    int table = -1;     // which of the program's tables, -1 for none
    int units = 0;      // units of the table in use
    int64_t size = 0;   // bytes that the units hold
    // The unit holding the byte last read, and the offset of its first
    // copy: the next read goes on from there.
    int cursor = 0;
    int64_t cursor_start = 0;
};

// False when every table is in use. The programs read one pipe at a time.
bool spill_table_take(SpillTable& table);
void spill_table_give_back(SpillTable& table);
// Holds nothing again; the table stays taken.
void spill_table_clear(SpillTable& table);

// Appends what fits, nothing without a table; returns how many bytes it took.
size_t spill_table_append(SpillTable& table, const uint8_t* bytes, size_t size);
// Copies at most `size` bytes from `position` on; returns how many.
size_t spill_table_read(SpillTable& table, int64_t position, uint8_t* buffer, size_t size);
