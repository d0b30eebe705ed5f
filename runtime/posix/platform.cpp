// The platform layer on POSIX systems (Linux first).
#include "platform.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ctime>
#include <cstdlib>
#include <unistd.h>

#include "read_ahead.h"

namespace {

int saved_argc;
char** saved_argv;

// Native failures in the kit's numbering. Codes above 255 are avoided, so
// that every one of them reaches a caller whole as an exit code.
struct ErrnoCode {
    int error;
    uint16_t code;
};
constexpr ErrnoCode errno_codes[] = {
    {ENOENT, 2},   {ENOTDIR, 3},     {ELOOP, 3},   {EACCES, 5},   {EPERM, 5},
    {EISDIR, 5},   {ETXTBSY, 5},     {EMFILE, 4},  {ENFILE, 4},   {EBADF, 6},
    {ENOMEM, 8},   {EINVAL, 87},     {ENOSPC, 112}, {EFBIG, 112}, {EIO, 30 + 131},
    {ENXIO, 21 + 131},
};
constexpr uint16_t general_failure = 31 + 131;

uint16_t code_of(int error) {
    for (const ErrnoCode& entry : errno_codes)
        if (entry.error == error) return entry.code;
    return general_failure;
}

// A missing file gives 2, a missing directory on its path 3.
uint16_t missing_code(const char* path) {
    char parent[max_text_length + 1];
    strcpy(parent, path);
    char* slash = strrchr(parent, '/');
    if (slash == nullptr || slash == parent) return 2;
    *slash = 0;
    struct stat info;
    if (stat(parent, &info) != 0 || !S_ISDIR(info.st_mode)) return 3;
    return 2;
}

HandleKind kind_of(const struct stat& info) {
    if (S_ISCHR(info.st_mode)) return HandleKind::character_device;
    if (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)) return HandleKind::disk_file;
    return HandleKind::other;
}

} // namespace

void platform_start(int argc, char** argv) {
    saved_argc = argc;
    saved_argv = argv;
    // A closed pipe or an oversized file must show up as a failed write.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

PlatformHandle platform_standard_input() { return STDIN_FILENO; }
PlatformHandle platform_standard_output() { return STDOUT_FILENO; }
PlatformHandle platform_standard_error() { return STDERR_FILENO; }

bool platform_is_standard_handle(PlatformHandle handle) {
    return handle == STDIN_FILENO || handle == STDOUT_FILENO || handle == STDERR_FILENO;
}

uint8_t platform_directory_separator() { return '/'; }

uint16_t platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    char path[max_text_length + 1];
    memcpy(path, name.bytes, name.length);
    path[name.length] = 0;
    *handle = no_handle;
    if (name.length == 0 || memchr(path, 0, name.length) != nullptr) return 2;
    int fd;
    do {
        fd = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ENOENT ? missing_code(path) : code_of(errno);
    struct stat info;
    if (fstat(fd, &info) != 0) {
        uint16_t code = code_of(errno);
        close(fd);
        return code;
    }
    if (S_ISDIR(info.st_mode)) {
        close(fd);
        return 5;
    }
    if (S_ISREG(info.st_mode)) read_ahead_attach(fd);
    *handle = fd;
    *kind = kind_of(info);
    return 0;
}

uint16_t platform_create_write(const Text& name, PlatformHandle* handle) {
    char path[max_text_length + 1];
    memcpy(path, name.bytes, name.length);
    path[name.length] = 0;
    *handle = no_handle;
    if (name.length == 0 || memchr(path, 0, name.length) != nullptr) return 2;
    int fd;
    do {
        fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ENOENT ? missing_code(path) : code_of(errno);
    *handle = fd;
    return 0;
}

void platform_close(PlatformHandle handle) {
    read_ahead_release(static_cast<int>(handle));
    close(static_cast<int>(handle));
}

HandleKind platform_handle_kind(PlatformHandle handle) {
    struct stat info;
    if (fstat(static_cast<int>(handle), &info) != 0) return HandleKind::other;
    return kind_of(info);
}

uint16_t platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got) {
    *got = 0;
    ssize_t n;
    do {
        n = read_ahead_read(static_cast<int>(handle), buffer, static_cast<size_t>(size));
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno == EPIPE || errno == ECONNRESET ? 0 : code_of(errno);
    *got = static_cast<int>(n);
    return 0;
}

uint16_t platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    *accepted = 0;
    ssize_t n;
    do {
        n = write(static_cast<int>(handle), bytes, static_cast<size_t>(size));
    } while (n < 0 && errno == EINTR);
    if (n < 0) return code_of(errno);
    *accepted = static_cast<int>(n);
    return 0;
}

uint16_t platform_tell(PlatformHandle handle, int64_t* position) {
    off_t at = read_ahead_tell(static_cast<int>(handle));
    if (at < 0) return code_of(errno);
    *position = at;
    return 0;
}

uint16_t platform_seek(PlatformHandle handle, int64_t position) {
    return read_ahead_seek(static_cast<int>(handle), position) < 0 ? code_of(errno) : 0;
}

uint16_t platform_open_spill(PlatformHandle* handle) {
    *handle = no_handle;
#ifdef __linux__
    int fd = memfd_create("checkrt-spill", MFD_CLOEXEC);
#else
    char path[] = "/tmp/checkrt-spill-XXXXXX";
    int fd = mkstemp(path);
    if (fd >= 0) unlink(path);
#endif
    if (fd < 0) return code_of(errno);
    *handle = fd;
    return 0;
}

uint16_t platform_truncate(PlatformHandle handle) {
    if (ftruncate(static_cast<int>(handle), 0) != 0) return code_of(errno);
    return platform_seek(handle, 0);
}

int platform_arg_count() { return saved_argc - 1; }

Text platform_arg(int index) {
    if (index < 1 || index >= saved_argc) return text_from("");
    return text_from(saved_argv[index]);
}

Text platform_program_path() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0) n = 0;
    path[n] = 0;
    return text_from(path);
}

LocalTime platform_local_time() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {static_cast<uint16_t>(local.tm_hour), static_cast<uint16_t>(local.tm_min),
            static_cast<uint16_t>(local.tm_sec), static_cast<uint16_t>(now.tv_nsec / 1000000)};
}

extern "C" char __executable_start;

uintptr_t platform_code_base() { return reinterpret_cast<uintptr_t>(&__executable_start); }

int platform_return_addresses(const void*, const void*, const void**, int) { return -1; }

void platform_exit(uint16_t code) {
    // Only 8 bits reach the caller: a larger number must not look like 0 or 1.
    _exit(code > 255 ? 255 : code);
}
