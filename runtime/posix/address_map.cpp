/*
 * Answers questions about the process's memory from the kernel's map on Linux; elsewhere no
 * mapping is ever found, so no address counts as readable. Each lookup reads the map anew from its
 * start, and is_readable repeats it from one mapping to the next. The static chunk serves every
 * lookup, so two must not run at once.
 */
#include "address_map.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
namespace {

// Shared by start-up and the fault handler, which never run at once.
char chunk[4096];

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Walks the lines "start-end perms ..." of the kernel's map of this process,
// a byte at a time, so that a line may span two reads.
bool scan_maps(uintptr_t address, MemoryRange* range) {
    int fd;
    do {
        fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    enum class Field { start, end, perms, rest };
    Field field = Field::start;
    MemoryRange line{0, 0, false};
    bool found = false;
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        // The end of the map and a failed read both leave the address not found.
        if (got <= 0) break;
        for (ssize_t k = 0; k < got && !found; ++k) {
            const char c = chunk[k];
            if (c == '\n') {
                if (line.start <= address && address < line.end) found = true;
                // The next line's digits are added to what is here, so both bounds must start from
                // zero.
                if (!found) line = MemoryRange{0, 0, false};
                field = Field::start;
                continue;
            }
            switch (field) {
            case Field::start:
                if (c == '-') field = Field::end;
                else if (hex_digit(c) >= 0) line.start = line.start * 16 + static_cast<uintptr_t>(hex_digit(c));
                break;
            case Field::end:
                if (c == ' ') field = Field::perms;
                else if (hex_digit(c) >= 0) line.end = line.end * 16 + static_cast<uintptr_t>(hex_digit(c));
                break;
            case Field::perms:
                line.readable = c == 'r';
                field = Field::rest;
                break;
            case Field::rest: break;
            }
        }
        if (found) break;
    }
    close(fd);
    if (found) *range = line;
    return found;
}

} // namespace
#endif

bool find_mapping(uintptr_t address, MemoryRange* range) {
#ifdef __linux__
    return scan_maps(address, range);
#else
    (void)address;
    (void)range;
    return false;
#endif
}

bool is_readable(uintptr_t address, uintptr_t size) {
    // Adjacent mappings may together hold the range.
    const uintptr_t last = address + size - 1;
    // A range that runs past the top of the address space wraps, which leaves last below address.
    if (size == 0 || last < address) return false;
    MemoryRange range;
    while (find_mapping(address, &range) && range.readable) {
        if (last < range.end) return true;
        // With address 0x1ff8, size 16 and a mapping that ends at 0x2000, last is 0x2007, so the
        // lookup goes on at 0x2000; a gap there ends the loop with false.
        address = range.end;
    }
    return false;
}
