// The C library's own allocations at start-up (its search paths, the
// program's origin), served from a small fixed table. Without this its
// allocator would take a heap of over 128 KB of address space before the
// first instruction of the program, which needs no heap at all: under a
// sandbox's address-space limit that heap is the difference between a
// front end and its plain checker. A request beyond the table gets no
// memory, as under a limit, and the C library copes with that.
//
// A source of every front end's own program, not of a library: the linker
// must meet these definitions before the C library's. Builds with a
// sanitizer keep their own allocator, and so does any C library but GNU's.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define CHECKKIT_KEEP_ALLOCATOR
#endif
#endif
#if !defined(CHECKKIT_KEEP_ALLOCATOR)
#include <cerrno>

namespace start_up_heap {

// The start-up takes under 2 KB; the rest is room for long search paths.
constexpr size_t room = 8192;
alignas(16) uint8_t table[room];
size_t used;

// Each block starts with its size, so that realloc can copy it.
constexpr size_t header = 16;

size_t size_of_block(void* block) {
    size_t size;
    memcpy(&size, static_cast<uint8_t*>(block) - header, sizeof size);
    return size;
}

} // namespace start_up_heap

extern "C" {

void* malloc(size_t size) noexcept {
    using namespace start_up_heap;
    const size_t rounded = (size + 15) / 16 * 16;
    if (rounded < size || rounded > room - used || header > room - used - rounded) {
        errno = ENOMEM;
        return nullptr;
    }
    uint8_t* block = table + used + header;
    memcpy(block - header, &size, sizeof size);
    used += header + rounded;
    return block;
}

// The table is given back only with the process.
void free(void*) noexcept {}

void* calloc(size_t count, size_t size) noexcept {
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    // A block of the table is never handed out twice: it is still zero.
    return malloc(count * size);
}

void* realloc(void* old, size_t size) noexcept {
    void* block = malloc(size);
    if (block != nullptr && old != nullptr) {
        const size_t kept = start_up_heap::size_of_block(old);
        memcpy(block, old, kept < size ? kept : size);
    }
    return block;
}

} // extern "C"

#endif
#endif
