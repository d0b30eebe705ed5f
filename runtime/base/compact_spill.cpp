#include "compact_spill.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int unit_size = 16;

// `count` copies of the unit in a row. Only the last unit may be open:
// it has neither reached 16 bytes nor ended with a line feed, and grows.
struct Unit {
    uint8_t bytes[unit_size];
    uint8_t length;
    bool closed;
    int64_t count;
};

struct Spill {
    bool in_use;
    int units;          // units of the table in use
    int64_t table_size; // bytes that the table holds, the first of the spill
    const SpillFile* file_calls;
    int file; // the bytes after them, -1 until the table is full
    int64_t file_size;
    int64_t position;
    // The unit holding the byte at `position` in the last read, and the
    // spill offset of its first copy: the next read goes on from there.
    int cursor;
    int64_t cursor_start;
};

// The programs read one pipe at a time; a second spill at once gets a file.
constexpr int spill_count = 1;
constexpr intptr_t first_handle = -2;

Spill spills[spill_count];
Unit tables[spill_count][compact_spill_units];

Spill* spill_of(intptr_t handle) {
    const intptr_t index = first_handle - handle;
    if (index < 0 || index >= spill_count || !spills[index].in_use) return nullptr;
    return &spills[index];
}

Unit* table_of(const Spill& spill) { return tables[&spill - spills]; }

int64_t bytes_of(const Unit& unit) { return unit.length * unit.count; }

// A unit just closed takes the place of one more copy of the unit before it
// when the two are the same.
void close_unit(Spill& spill, Unit* table) {
    Unit& last = table[spill.units - 1];
    last.closed = true;
    if (spill.units < 2) return;
    Unit& before = table[spill.units - 2];
    if (before.length == last.length && memcmp(before.bytes, last.bytes, last.length) == 0) {
        ++before.count;
        --spill.units;
    }
}

// How many whole copies of the unit `bytes` starts with. A run of copies
// is compared with itself, in steps that double and then halve, so that a
// block of one short unit costs a few comparisons, not one per copy.
size_t repeats_of(const Unit& unit, const uint8_t* bytes, size_t size) {
    const size_t length = unit.length;
    if (size < length || memcmp(bytes, unit.bytes, length) != 0) return 0;
    size_t matched = length;
    while (2 * matched <= size && memcmp(bytes + matched, bytes, matched) == 0) matched *= 2;
    for (size_t step = matched / 2; step >= length; step /= 2)
        if (matched + step <= size && memcmp(bytes + matched, bytes, step) == 0) matched += step;
    return matched / length;
}

// Appends to the table what fits; returns how many bytes it took.
size_t append_to_table(Spill& spill, const uint8_t* bytes, size_t size) {
    Unit* table = table_of(spill);
    size_t done = 0;
    while (done < size) {
        Unit* last = spill.units > 0 ? &table[spill.units - 1] : nullptr;
        if (last != nullptr && last->closed) {
            // The common case: the same unit again, perhaps many times.
            const size_t repeats = repeats_of(*last, bytes + done, size - done);
            if (repeats > 0) {
                last->count += static_cast<int64_t>(repeats);
                done += repeats * last->length;
                spill.table_size += static_cast<int64_t>(repeats * last->length);
                continue;
            }
            last = nullptr;
        }
        if (last == nullptr) {
            if (spill.units == compact_spill_units) break;
            last = &table[spill.units++];
            *last = Unit{{}, 0, false, 1};
        }
        const uint8_t byte = bytes[done++];
        last->bytes[last->length++] = byte;
        ++spill.table_size;
        if (byte == '\n' || last->length == unit_size) close_unit(spill, table);
    }
    return done;
}

// Copies from the table from `position` on, at most `size` bytes.
size_t read_table(Spill& spill, uint8_t* buffer, size_t size) {
    const Unit* table = table_of(spill);
    if (spill.position < spill.cursor_start) {
        spill.cursor = 0;
        spill.cursor_start = 0;
    }
    while (spill.cursor < spill.units && spill.cursor_start + bytes_of(table[spill.cursor]) <= spill.position) {
        spill.cursor_start += bytes_of(table[spill.cursor]);
        ++spill.cursor;
    }
    size_t done = 0;
    while (done < size && spill.cursor < spill.units) {
        const Unit& unit = table[spill.cursor];
        const int64_t end = spill.cursor_start + bytes_of(unit);
        const size_t at = static_cast<size_t>((spill.position - spill.cursor_start) % unit.length);
        // The rest of the unit at the position, then whole copies: the first
        // from the unit, each later one from the copies already made, so
        // that their length doubles.
        size_t n = unit.length - at;
        if (n > size - done) n = size - done;
        memcpy(buffer + done, unit.bytes + at, n);
        done += n;
        spill.position += static_cast<int64_t>(n);
        const size_t copies_start = done;
        while (done < size && spill.position < end) {
            const bool first = done == copies_start;
            n = first ? unit.length : done - copies_start;
            if (n > size - done) n = size - done;
            if (static_cast<int64_t>(n) > end - spill.position) n = static_cast<size_t>(end - spill.position);
            memcpy(buffer + done, first ? unit.bytes : buffer + copies_start, n);
            done += n;
            spill.position += static_cast<int64_t>(n);
        }
        if (spill.position == end) {
            spill.cursor_start = end;
            ++spill.cursor;
        }
    }
    return done;
}

} // namespace

bool is_compact_spill(intptr_t handle) { return handle < -1; }

bool compact_spill_open(intptr_t* handle, const SpillFile* file) {
    for (Spill& spill : spills) {
        if (spill.in_use) continue;
        spill = Spill{true, 0, 0, file, -1, 0, 0, 0, 0};
        *handle = first_handle - (&spill - spills);
        return true;
    }
    return false;
}

void compact_spill_close(intptr_t handle) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr) return;
    if (spill->file >= 0) spill->file_calls->close(spill->file);
    spill->in_use = false;
}

int64_t compact_spill_read(intptr_t handle, uint8_t* buffer, size_t size) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr) {
        errno = EBADF;
        return -1;
    }
    if (spill->position < spill->table_size) return static_cast<int64_t>(read_table(*spill, buffer, size));
    const int64_t offset = spill->position - spill->table_size;
    if (spill->file < 0 || offset >= spill->file_size) return 0;
    const int64_t n = spill->file_calls->read_at(spill->file, buffer, size, offset);
    if (n > 0) spill->position += n;
    return n;
}

int64_t compact_spill_write(intptr_t handle, const uint8_t* bytes, size_t size) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr) {
        errno = EBADF;
        return -1;
    }
    if (spill->position != spill->table_size + spill->file_size) {
        errno = EINVAL; // written only at its end
        return -1;
    }
    // The last unit may grow or merge: the next read finds its place anew.
    spill->cursor = 0;
    spill->cursor_start = 0;
    size_t done = spill->file < 0 ? append_to_table(*spill, bytes, size) : 0;
    if (done < size) {
        // The table is full: the rest goes to a file.
        if (spill->file < 0) spill->file = spill->file_calls->open();
        if (spill->file >= 0 && spill->file_calls->write_at(spill->file, bytes + done, size - done, spill->file_size)) {
            spill->file_size += static_cast<int64_t>(size - done);
            done = size;
        } else if (done == 0) {
            return -1;
        }
    }
    spill->position += static_cast<int64_t>(done);
    return static_cast<int64_t>(done);
}

int64_t compact_spill_tell(intptr_t handle) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr) {
        errno = EBADF;
        return -1;
    }
    return spill->position;
}

int64_t compact_spill_seek(intptr_t handle, int64_t position) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr || position < 0) {
        errno = spill == nullptr ? EBADF : EINVAL;
        return -1;
    }
    spill->position = position;
    return position;
}

int compact_spill_truncate(intptr_t handle) {
    Spill* spill = spill_of(handle);
    if (spill == nullptr) {
        errno = EBADF;
        return -1;
    }
    // The file goes, so that no descriptor is held while nothing spills.
    if (spill->file >= 0) spill->file_calls->close(spill->file);
    *spill = Spill{true, 0, 0, spill->file_calls, -1, 0, 0, 0, 0};
    return 0;
}
