#include "spill_table.h"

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

// The programs read one pipe at a time; a second spill at once gets none.
constexpr int table_count = 1;

bool taken[table_count];
Unit tables[table_count][spill_table_units];

int64_t bytes_of(const Unit& unit) { return unit.length * unit.count; }

// A unit just closed takes the place of one more copy of the unit before it
// when the two are the same.
void close_unit(SpillTable& spill, Unit* table) {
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

} // namespace

bool spill_table_take(SpillTable& spill) {
    for (int k = 0; k < table_count; ++k) {
        if (taken[k]) continue;
        taken[k] = true;
        spill = SpillTable{};
        spill.table = k;
        return true;
    }
    return false;
}

void spill_table_give_back(SpillTable& spill) {
    if (spill.table >= 0) taken[spill.table] = false;
    spill = SpillTable{};
}

void spill_table_clear(SpillTable& spill) {
    const int table = spill.table;
    spill = SpillTable{};
    spill.table = table;
}

size_t spill_table_append(SpillTable& spill, const uint8_t* bytes, size_t size) {
    if (spill.table < 0) return 0;
    Unit* table = tables[spill.table];
    // The last unit may grow or merge: the next read finds its place anew.
    spill.cursor = 0;
    spill.cursor_start = 0;
    size_t done = 0;
    while (done < size) {
        Unit* last = spill.units > 0 ? &table[spill.units - 1] : nullptr;
        if (last != nullptr && last->closed) {
            // The common case: the same unit again, perhaps many times.
            const size_t repeats = repeats_of(*last, bytes + done, size - done);
            if (repeats > 0) {
                last->count += static_cast<int64_t>(repeats);
                done += repeats * last->length;
                spill.size += static_cast<int64_t>(repeats * last->length);
                continue;
            }
            last = nullptr;
        }
        if (last == nullptr) {
            if (spill.units == spill_table_units) break;
            last = &table[spill.units++];
            *last = Unit{{}, 0, false, 1};
        }
        const uint8_t byte = bytes[done++];
        last->bytes[last->length++] = byte;
        ++spill.size;
        if (byte == '\n' || last->length == unit_size) close_unit(spill, table);
    }
    return done;
}

size_t spill_table_read(SpillTable& spill, int64_t position, uint8_t* buffer, size_t size) {
    if (spill.table < 0) return 0;
    const Unit* table = tables[spill.table];
    if (position < spill.cursor_start) {
        spill.cursor = 0;
        spill.cursor_start = 0;
    }
    while (spill.cursor < spill.units && spill.cursor_start + bytes_of(table[spill.cursor]) <= position) {
        spill.cursor_start += bytes_of(table[spill.cursor]);
        ++spill.cursor;
    }
    size_t done = 0;
    while (done < size && spill.cursor < spill.units) {
        const Unit& unit = table[spill.cursor];
        const int64_t end = spill.cursor_start + bytes_of(unit);
        const size_t at = static_cast<size_t>((position - spill.cursor_start) % unit.length);
        // The rest of the unit at the position, then whole copies: the first
        // from the unit, each later one from the copies already made, so
        // that their length doubles.
        size_t n = unit.length - at;
        if (n > size - done) n = size - done;
        memcpy(buffer + done, unit.bytes + at, n);
        done += n;
        position += static_cast<int64_t>(n);
        const size_t copies_start = done;
        while (done < size && position < end) {
            const bool first = done == copies_start;
            n = first ? unit.length : done - copies_start;
            if (n > size - done) n = size - done;
            if (static_cast<int64_t>(n) > end - position) n = static_cast<size_t>(end - position);
            memcpy(buffer + done, first ? unit.bytes : buffer + copies_start, n);
            done += n;
            position += static_cast<int64_t>(n);
        }
        if (position == end) {
            spill.cursor_start = end;
            ++spill.cursor;
        }
    }
    return done;
}
