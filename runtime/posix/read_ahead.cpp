#include "read_ahead.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The programs of the kit hold one file open at a time, and standard input;
// a few more slots cost nothing until they are touched, and a file beyond
// them is read directly.
constexpr int slot_count = 4;
constexpr size_t block_size = 8192;

// The descriptors are the runtime's own (opened close-on-exec and never
// duplicated), or standard input, which the runtime alone reads while it
// runs: so the system's file position is known without asking, or asked
// once.
struct ReadAhead {
    bool in_use;
    ReadAheadPosition kind; // a pipe has no position: its tell and seek fail as the system's do
    bool position_known;    // a shared position is asked for when first needed
    int fd;
    off_t system_position; // where the system's next read starts
    size_t start;          // next byte of the block to hand out
    size_t end;            // bytes of the block that hold data
};

// All zero, so that none of it is written before a file is opened. The
// blocks are whole pages, so that a block touches no more pages than it
// needs.
ReadAhead slots[slot_count];
alignas(4096) uint8_t blocks[slot_count][block_size];

uint8_t* block_of(const ReadAhead& slot) { return blocks[&slot - slots]; }

ReadAhead* slot_of(int fd) {
    for (ReadAhead& slot : slots)
        if (slot.in_use && slot.fd == fd) return &slot;
    return nullptr;
}

// One read of the system's at the slot's position.
ssize_t system_read(const ReadAhead& slot, uint8_t* buffer, size_t size) {
    if (slot.kind == ReadAheadPosition::apart) return pread(slot.fd, buffer, size, slot.system_position);
    return read(slot.fd, buffer, size);
}

// Bytes that the block holds ahead of the reader.
off_t ahead(const ReadAhead& slot) { return static_cast<off_t>(slot.end - slot.start); }

// At a normal end of the process as well, where a program's main procedure
// returns rather than ending through the platform.
__attribute__((destructor)) void settle_at_exit() { read_ahead_settle(); }

} // namespace

bool read_ahead_attach(int fd, ReadAheadPosition position) {
    if (fd < 0 || slot_of(fd) != nullptr) return false;
    // The first free slot, so that the same pages serve file after file.
    for (ReadAhead& slot : slots) {
        if (slot.in_use) continue;
        slot.in_use = true;
        slot.kind = position;
        slot.position_known = position != ReadAheadPosition::shared;
        slot.fd = fd;
        slot.system_position = 0;
        slot.start = slot.end = 0;
        return true;
    }
    return false;
}

void read_ahead_release(int fd) {
    if (ReadAhead* slot = slot_of(fd)) slot->in_use = false;
}

ssize_t read_ahead_read(int fd, uint8_t* buffer, size_t size) {
    ReadAhead* slot = slot_of(fd);
    if (slot == nullptr) return read(fd, buffer, size);
    if (slot->start == slot->end && size > 0) {
        slot->start = slot->end = 0;
        ssize_t n = system_read(*slot, size >= block_size ? buffer : block_of(*slot),
                                size >= block_size ? size : block_size);
        if (n < 0) {
            // Asked again for the size wanted, so that a failure comes where
            // a plain read would meet it.
            n = system_read(*slot, buffer, size);
            if (n > 0) slot->system_position += n;
            return n;
        }
        slot->system_position += n;
        if (size >= block_size) return n;
        slot->end = static_cast<size_t>(n);
    }
    size_t n = slot->end - slot->start;
    if (n > size) n = size;
    if (n == 0) return 0;
    memcpy(buffer, block_of(*slot) + slot->start, n);
    slot->start += n;
    return static_cast<ssize_t>(n);
}

off_t read_ahead_tell(int fd) {
    ReadAhead* slot = slot_of(fd);
    if (slot == nullptr || slot->kind == ReadAheadPosition::none) return lseek(fd, 0, SEEK_CUR);
    if (!slot->position_known) {
        const off_t at = lseek(fd, 0, SEEK_CUR);
        if (at < 0) return at;
        slot->system_position = at;
        slot->position_known = true;
    }
    return slot->system_position - ahead(*slot);
}

off_t read_ahead_seek(int fd, off_t position) {
    ReadAhead* slot = slot_of(fd);
    if (slot == nullptr || slot->kind == ReadAheadPosition::none) return lseek(fd, position, SEEK_SET);
    // A move back within the block needs no system call.
    const off_t block_start = slot->system_position - static_cast<off_t>(slot->end);
    if (slot->position_known && position >= block_start && position <= slot->system_position) {
        slot->start = static_cast<size_t>(position - block_start);
        return position;
    }
    off_t at;
    if (slot->kind == ReadAheadPosition::apart) {
        // As the system's move of a regular file: anywhere but before the start.
        if (position < 0) {
            errno = EINVAL;
            return -1;
        }
        at = position;
    } else {
        at = lseek(fd, position, SEEK_SET);
        // A failed move leaves the file where it was, block and all.
        if (at < 0) return at;
    }
    slot->system_position = at;
    slot->position_known = true;
    slot->start = slot->end = 0;
    return at;
}

void read_ahead_settle() {
    for (ReadAhead& slot : slots) {
        if (!slot.in_use || slot.kind != ReadAheadPosition::shared || slot.end == slot.start) continue;
        // Relative, so that a position never asked for needs no question
        // now. The block is dropped with the bytes given back.
        if (lseek(slot.fd, -ahead(slot), SEEK_CUR) < 0) continue;
        slot.system_position -= ahead(slot);
        slot.start = slot.end = 0;
    }
}
