#include "read_ahead.h"

#include <cstring>
#include <unistd.h>

namespace {

// The programs of the kit hold one file open at a time; a few more
// slots cost nothing until they are touched, and a file beyond them is read
// directly.
constexpr int slot_count = 4;
constexpr size_t block_size = 8192;

// The descriptors are the runtime's own (opened close-on-exec and never
// duplicated), so the system's file position is known without asking.
struct ReadAhead {
    bool in_use;
    bool seekable; // a pipe has no position: its tell and seek fail as the system's do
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

} // namespace

void read_ahead_attach(int fd, bool seekable) {
    if (fd < 0 || slot_of(fd) != nullptr) return;
    // The first free slot, so that the same pages serve file after file.
    for (ReadAhead& slot : slots) {
        if (slot.in_use) continue;
        slot.in_use = true;
        slot.seekable = seekable;
        slot.fd = fd;
        slot.system_position = 0;
        slot.start = slot.end = 0;
        return;
    }
}

void read_ahead_release(int fd) {
    if (ReadAhead* slot = slot_of(fd)) slot->in_use = false;
}

ssize_t read_ahead_read(int fd, uint8_t* buffer, size_t size) {
    ReadAhead* slot = slot_of(fd);
    if (slot == nullptr) return read(fd, buffer, size);
    if (slot->start == slot->end && size > 0) {
        slot->start = slot->end = 0;
        ssize_t n = read(fd, size >= block_size ? buffer : block_of(*slot), size >= block_size ? size : block_size);
        if (n < 0) {
            // Asked again for the size wanted, so that a failure comes where
            // a plain read would meet it.
            n = read(fd, buffer, size);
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
    if (slot == nullptr || !slot->seekable) return lseek(fd, 0, SEEK_CUR);
    return slot->system_position - static_cast<off_t>(slot->end - slot->start);
}

off_t read_ahead_seek(int fd, off_t position) {
    ReadAhead* slot = slot_of(fd);
    if (slot == nullptr || !slot->seekable) return lseek(fd, position, SEEK_SET);
    // A move back within the block needs no system call.
    const off_t block_start = slot->system_position - static_cast<off_t>(slot->end);
    if (position >= block_start && position <= slot->system_position) {
        slot->start = static_cast<size_t>(position - block_start);
        return position;
    }
    off_t at = lseek(fd, position, SEEK_SET);
    // A failed move leaves the file where it was, block and all.
    if (at < 0) return at;
    slot->system_position = at;
    slot->start = slot->end = 0;
    return at;
}
