/*
 * Temporary-file operations for the compact spill, whose reads and writes carry their own offset
 * and leave the descriptor's position alone.
 */
#include "spill_file.h"

#include <cerrno>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

bool write_file_at(int fd, const uint8_t* bytes, size_t size, int64_t offset) {
    while (size > 0) {
        ssize_t n = pwrite(fd, bytes, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

// May return fewer bytes than asked, 0 at the file's end; only an interrupted call is repeated.
int64_t read_file_at(int fd, uint8_t* buffer, size_t size, int64_t offset) {
    ssize_t n;
    do {
        n = pread(fd, buffer, size, offset);
    } while (n < 0 && errno == EINTR);
    return n;
}

void close_file(int fd) { close(fd); }

} // namespace

int anonymous_file() {
#ifdef __linux__
    return memfd_create("checkrt-spill", MFD_CLOEXEC);
#else
    char path[] = "/tmp/checkrt-spill-XXXXXX";
    int fd = mkstemp(path);
    // The name goes at once; the open descriptor alone keeps the file alive.
    if (fd >= 0) unlink(path);
    return fd;
#endif
}

const SpillFile spill_file = {anonymous_file, write_file_at, read_file_at, close_file};
