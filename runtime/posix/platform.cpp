// The platform layer on POSIX systems (Linux first).
#include "platform.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ctime>
#include <cstdlib>
#include <unistd.h>
#ifdef __linux__
#include <sys/auxv.h>
#endif

#include "read_ahead.h"
#include "terminal_text.h"

namespace {

int saved_argc;
char** saved_argv;
// Standard output is a terminal that shows UTF-8: the kit's text is
// converted on the way there. Not where the program says that its output
// is UTF-8 already; that holds across a later start of the kit's runtime.
bool output_as_utf8;
bool output_is_utf8;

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

// A descriptor inherited in non-blocking mode (from a harness, a terminal
// left so, a socket) says "would block" where a blocking one waits: wait
// until it is ready, then try again. False when even the wait fails.
bool waited_for(int fd, int error, short events) {
    if (error != EAGAIN && error != EWOULDBLOCK) return false;
    pollfd entry{fd, events, 0};
    int n;
    do {
        n = poll(&entry, 1, -1);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

// Moves an open descriptor to the number `target`, which is free.
void move_to(int fd, int target) {
    if (fd == target || fd < 0) return;
    dup2(fd, target);
    close(fd);
}

// The kit's codes for a standard stream that the program was started
// without: a write fails as any unwritten output does, a read as a handle
// that is not there (Windows gives the same code for a missing handle).
constexpr uint16_t write_failed_code = 101;
constexpr uint16_t no_handle_code = 6;

// Which of descriptors 0, 1, 2 were closed at start-up, and the pipe that
// holds each such number now (the same pipe, opened again by a name such as
// /dev/stdin, is no stream either).
bool closed_at_start[3];
bool held_by_pipe[3];
dev_t holder_device[3];
ino_t holder_inode[3];

// What standard input was at start-up, for opening it again by its name.
bool standard_input_known;
mode_t standard_input_mode;

bool was_closed_at_start(PlatformHandle handle) {
    return handle >= 0 && handle <= 2 && closed_at_start[handle];
}

bool is_holder(const struct stat& info) {
    for (int fd = 0; fd <= 2; ++fd)
        if (held_by_pipe[fd] && holder_device[fd] == info.st_dev && holder_inode[fd] == info.st_ino) return true;
    return false;
}

// A standard descriptor that the program was started without would take
// the number of the next file it opens: standard input would read that
// file, and output would land in it. So each closed one is held, before
// anything else runs, by one end of a pipe whose other end is closed;
// where no pipe can be made, by the null device. Reads and writes on it are
// refused all the same: a verdict written there was never delivered, and
// input that was never given is no empty file.
__attribute__((constructor(101))) void secure_standard_descriptors() {
    for (int target = 0; target <= 2; ++target) {
        if (fcntl(target, F_GETFD) >= 0 || errno != EBADF) continue;
        closed_at_start[target] = true;
        int ends[2];
        if (pipe(ends) == 0) {
            const int keep = target == 0 ? ends[0] : ends[1];
            const int other = target == 0 ? ends[1] : ends[0];
            if (other == target) {
                dup2(keep, target); // takes the place of the other end
                close(keep);
            } else {
                move_to(keep, target);
                close(other);
            }
            struct stat info;
            if (fstat(target, &info) == 0) {
                held_by_pipe[target] = true;
                holder_device[target] = info.st_dev;
                holder_inode[target] = info.st_ino;
            }
            continue;
        }
        int fd = open("/dev/null", target == 0 ? O_RDONLY : O_WRONLY);
        if (fd >= 0) move_to(fd, target);
    }
}

// Makes `name` an absolute path in `path` (PATH_MAX bytes), resolving links
// where it can.
void make_absolute(const char* name, char* path) {
    if (realpath(name, path) != nullptr) return;
    path[0] = 0;
    if (name[0] != '/' && getcwd(path, PATH_MAX) != nullptr) strncat(path, "/", PATH_MAX - strlen(path) - 1);
    strncat(path, name, PATH_MAX - strlen(path) - 1);
}

// Finds a name without a slash on PATH, as the shell that started the
// program did. False when no directory holds such a program.
bool find_on_path(const char* name, char* path) {
    const char* dirs = getenv("PATH");
    if (dirs == nullptr) return false;
    while (*dirs != 0) {
        const char* end = strchr(dirs, ':');
        size_t length = end != nullptr ? static_cast<size_t>(end - dirs) : strlen(dirs);
        if (length + strlen(name) + 2 < PATH_MAX) {
            memcpy(path, dirs, length);
            path[length] = 0;
            if (length == 0) strcpy(path, "."); // an empty entry is the current folder
            strcat(path, "/");
            strcat(path, name);
            if (access(path, X_OK) == 0) return true;
        }
        if (end == nullptr) break;
        dirs = end + 1;
    }
    return false;
}

// The names that lead to standard input's file, as the system resolves them
// (the contestant's output that the ICPC systems give on standard input).
bool names_standard_input(const Text& name) {
    static constexpr const char* names[] = {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"};
    for (const char* known : names)
        if (same_text(name, text_from(known))) return true;
    return false;
}

// Standard input opened again by its name, without the name: a copy of
// descriptor 0 that reads what an open of the name would read. A regular
// file is read from its start by a position of its own, as a new open's,
// and standard input's position is never moved; a pipe is the same pipe; a
// terminal or device the same device. False where the copy would not read
// as the open would (a socket, which no name opens; a directory; a
// descriptor that is not readable; standard input closed at start-up):
// there the name is opened, with whatever that gives.
bool standard_input_again(int* fd, HandleKind* kind) {
    if (!standard_input_known || closed_at_start[STDIN_FILENO]) return false;
    const bool regular = S_ISREG(standard_input_mode);
    if (!regular && !S_ISFIFO(standard_input_mode) && !S_ISCHR(standard_input_mode)) return false;
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_WRONLY) return false;
#ifdef O_PATH
    if (flags & O_PATH) return false;
#endif
    *fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (*fd < 0) return false;
    // A file's own position lives in a block of the read-ahead; with none
    // free, the copy would read at standard input's position.
    if (regular && !read_ahead_attach(*fd, ReadAheadPosition::apart)) {
        close(*fd);
        return false;
    }
    if (S_ISFIFO(standard_input_mode)) read_ahead_attach(*fd, ReadAheadPosition::none);
    *kind = regular ? HandleKind::disk_file : S_ISCHR(standard_input_mode) ? HandleKind::character_device
                                                                           : HandleKind::other;
    return true;
}

// Opens the file `name` with `flags`; 0 and the descriptor, or the code of
// the failure. A zero byte would silently shorten the name to another file's.
uint16_t open_named(const Text& name, int flags, int* fd) {
    char path[max_text_length + 1];
    memcpy(path, name.bytes, name.length);
    path[name.length] = 0;
    if (name.length == 0 || memchr(path, 0, name.length) != nullptr) return 2;
    do {
        *fd = open(path, flags | O_NOCTTY | O_CLOEXEC, 0666);
    } while (*fd < 0 && errno == EINTR);
    if (*fd < 0) return errno == ENOENT ? missing_code(path) : code_of(errno);
    return 0;
}

} // namespace

void platform_start(int argc, char** argv) {
    saved_argc = argc;
    saved_argv = argv;
    // A closed pipe or an oversized file must show up as a failed write.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    // Standard input is read a block at a time too: a pipe as any pipe, a
    // regular file with its position put back before the end, since other
    // processes may share it. The pipe that holds a closed standard input
    // is never read.
    struct stat info;
    if (!closed_at_start[STDIN_FILENO] && fstat(STDIN_FILENO, &info) == 0) {
        standard_input_known = true;
        standard_input_mode = info.st_mode;
        if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
            read_ahead_attach(STDIN_FILENO, ReadAheadPosition::none);
        else if (S_ISREG(info.st_mode))
            read_ahead_attach(STDIN_FILENO, ReadAheadPosition::shared);
    }
    output_as_utf8 = !output_is_utf8 && is_utf8_terminal(STDOUT_FILENO);
}

void platform_output_is_utf8() {
    output_is_utf8 = true;
    output_as_utf8 = false;
}

PlatformHandle platform_standard_input() { return STDIN_FILENO; }
PlatformHandle platform_standard_output() { return STDOUT_FILENO; }
PlatformHandle platform_standard_error() { return STDERR_FILENO; }

bool platform_is_standard_handle(PlatformHandle handle) {
    return handle == STDIN_FILENO || handle == STDOUT_FILENO || handle == STDERR_FILENO;
}

uint8_t platform_directory_separator() { return '/'; }

uint16_t platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    *handle = no_handle;
    int fd;
    if (names_standard_input(name) && standard_input_again(&fd, kind)) {
        *handle = fd;
        return 0;
    }
    const uint16_t opened = open_named(name, O_RDONLY, &fd);
    if (opened != 0) return opened;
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
    if (S_ISFIFO(info.st_mode) && is_holder(info)) {
        close(fd);
        return no_handle_code;
    }
    if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        read_ahead_attach(fd, S_ISREG(info.st_mode) ? ReadAheadPosition::own : ReadAheadPosition::none);
    *handle = fd;
    *kind = kind_of(info);
    return 0;
}

uint16_t platform_create_write(const Text& name, PlatformHandle* handle) {
    *handle = no_handle;
    int fd;
    const uint16_t opened = open_named(name, O_WRONLY | O_CREAT | O_TRUNC, &fd);
    if (opened == 0) *handle = fd;
    return opened;
}

uint16_t platform_open_overwrite(const Text& name, PlatformHandle* handle) {
    *handle = no_handle;
    int fd;
    const uint16_t opened = open_named(name, O_WRONLY | O_CREAT, &fd);
    if (opened == 0) *handle = fd;
    return opened;
}

uint16_t platform_cut_file(PlatformHandle handle) {
    const int fd = static_cast<int>(handle);
    struct stat info;
    if (fstat(fd, &info) != 0) return code_of(errno);
    // A device or a pipe has no end to move, and O_TRUNC leaves it as it is.
    if (!S_ISREG(info.st_mode)) return 0;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at < 0) return code_of(errno);
    if (info.st_size <= at) return 0;
    int cut;
    do {
        cut = ftruncate(fd, at);
    } while (cut != 0 && errno == EINTR);
    return cut == 0 ? 0 : code_of(errno);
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
    if (was_closed_at_start(handle)) return no_handle_code;
    ssize_t n;
    const int fd = static_cast<int>(handle);
    do {
        n = read_ahead_read(fd, buffer, static_cast<size_t>(size));
    } while (n < 0 && (errno == EINTR || waited_for(fd, errno, POLLIN)));
    // A pipe whose writer has gone reads 0 bytes; every failure is a fault,
    // a connection reset included, lest a file cut short pass as whole.
    if (n < 0) return code_of(errno);
    *got = static_cast<int>(n);
    return 0;
}

namespace {

// Writes the UTF-8 form of the first bytes that fit a small buffer. A short
// write goes on until the buffer is out, so that no character is left cut
// short; only a failure can end it early, and then the bytes already shown
// count as accepted, a cut character included, so that none is sent twice.
uint16_t write_converted(int fd, const uint8_t* bytes, int size, int* accepted) {
    uint8_t out[256];
    int taken = 0;
    const int length = terminal_text_convert(bytes, size, out, sizeof out, &taken);
    int done = 0;
    while (done < length) {
        ssize_t n = write(fd, out + done, static_cast<size_t>(length - done));
        if (n < 0 && (errno == EINTR || waited_for(fd, errno, POLLOUT))) continue;
        if (n <= 0) {
            if (done == 0) return n < 0 ? code_of(errno) : 0;
            break;
        }
        done += static_cast<int>(n);
    }
    *accepted = done == length ? taken : terminal_text_taken(bytes, done);
    return 0;
}

} // namespace

uint16_t platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    *accepted = 0;
    if (was_closed_at_start(handle)) return write_failed_code;
    if (output_as_utf8 && handle == STDOUT_FILENO) return write_converted(STDOUT_FILENO, bytes, size, accepted);
    ssize_t n;
    const int fd = static_cast<int>(handle);
    do {
        n = write(fd, bytes, static_cast<size_t>(size));
    } while (n < 0 && (errno == EINTR || waited_for(fd, errno, POLLOUT)));
    if (n < 0) return code_of(errno);
    *accepted = static_cast<int>(n);
    return 0;
}

uint16_t platform_tell(PlatformHandle handle, int64_t* position) {
    int64_t at = read_ahead_tell(static_cast<int>(handle));
    if (at < 0) return code_of(errno);
    *position = at;
    return 0;
}

uint16_t platform_seek(PlatformHandle handle, int64_t position) {
    return read_ahead_seek(static_cast<int>(handle), position) < 0 ? code_of(errno) : 0;
}

uint16_t platform_open_temporary(PlatformHandle* handle) {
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

int platform_arg_count() { return saved_argc - 1; }

Text platform_arg(int index) {
    if (index < 1 || index >= saved_argc) return text_from("");
    return text_from(saved_argv[index]);
}

namespace {
// Program-wide, as the usage line must also come out under a small stack limit.
char found_path[PATH_MAX];
char absolute_path[PATH_MAX];
} // namespace

Text platform_program_path() {
    ssize_t n = readlink("/proc/self/exe", found_path, sizeof found_path - 1);
    if (n > 0) {
        found_path[n] = 0;
        return text_from(found_path);
    }
    // Without /proc (a chroot): the file that the kernel was asked to run,
    // else argument 0 as the starter gave it, looked up on PATH when it
    // names no folder.
    const char* name = nullptr;
#ifdef __linux__
    name = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
#endif
    if ((name == nullptr || name[0] == 0) && saved_argc > 0) {
        name = saved_argv[0];
        if (strchr(name, '/') == nullptr && find_on_path(name, found_path)) name = found_path;
    }
    if (name == nullptr || name[0] == 0) return text_from("");
    make_absolute(name, absolute_path);
    return text_from(absolute_path);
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
    read_ahead_settle();
    // Only 8 bits reach the caller: a larger number must not look like 0 or 1.
    _exit(code > 255 ? 255 : code);
}
