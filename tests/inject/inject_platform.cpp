// A test platform for the programs: it stands between them and the real
// platform layer (the linker's --wrap on the platform's calls and on the
// system calls beneath them) and makes one chosen call go wrong.
//
// CHECKKIT_INJECT="N MODE" picks the N-th of the platform calls that can
// fail (opening, reading, writing, the file position, opening the temporary
// file of a spill) and what happens to it:
//   fail       the call fails with the code the platform gives for a real
//              failure of its kind;
//   short      a read or write moves half of the bytes asked for (at least 1);
//   interrupt  the system call beneath an open, read or write is interrupted
//              by a signal once (EINTR);
//   block      the system call beneath a read or write finds the descriptor
//              not ready once (EAGAIN).
// CHECKKIT_INJECT_LOG=FILE receives, at the end, one line per call made
// ("KIND ROLE SIZE"), then "fired yes" when the chosen fault happened.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform.h"

extern "C" {
void __real_platform_start(int argc, char** argv);
uint16_t __real_platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind);
void __real_platform_close(PlatformHandle handle);
uint16_t __real_platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got);
uint16_t __real_platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted);
uint16_t __real_platform_tell(PlatformHandle handle, int64_t* position);
uint16_t __real_platform_seek(PlatformHandle handle, int64_t position);
uint16_t __real_platform_open_temporary(PlatformHandle* handle);
[[noreturn]] void __real_platform_exit(uint16_t code);
ssize_t __real_read(int fd, void* buffer, size_t size);
ssize_t __real_write(int fd, const void* bytes, size_t size);
int __real_open(const char* path, int flags, ...);
}

namespace {

enum class Mode { none, fail, short_transfer, interrupt, block };

// Who a handle belongs to: a jury's file, the contestant's file, standard
// output; "either" when one file has both roles.
enum class Role { jury, contestant, either, output, other };
const char* const role_names[] = {"jury", "contestant", "either", "stdout", "other"};

int target_call;
Mode mode;
bool fired;
int calls;

// The errno that the next system call beneath the target call meets.
int armed_errno;

struct Call {
    const char* kind;
    Role role;
    int size;
};
constexpr int max_logged = 1 << 20;
Call logged[max_logged];

constexpr int max_handles = 64;
struct Owner {
    PlatformHandle handle;
    Role role;
};
Owner owners[max_handles];
int owner_count;
Role standard_input_role = Role::jury; // the speed test reads it strictly
Role last_read_role = Role::other;     // a spill's file serves the file last opened or read

Role role_of(PlatformHandle handle) {
    if (handle == platform_standard_output()) return Role::output;
    if (handle == platform_standard_input()) return standard_input_role;
    for (int i = owner_count - 1; i >= 0; i--)
        if (owners[i].handle == handle) return owners[i].role;
    return Role::other;
}

void own(PlatformHandle handle, Role role) {
    for (int i = 0; i < owner_count; i++)
        if (owners[i].handle == handle) {
            owners[i].role = role;
            return;
        }
    if (owner_count < max_handles) owners[owner_count++] = {handle, role};
}

void disown(PlatformHandle handle) {
    for (int i = 0; i < owner_count; i++)
        if (owners[i].handle == handle) owners[i] = owners[--owner_count];
}

// The role of the file named `name`: the last argument is the contestant's
// file, the others are the jury's.
Role role_of_name(const uint8_t* bytes, int length) {
    const int count = platform_arg_count();
    bool jury = false, contestant = false;
    for (int k = 1; k <= count; k++) {
        Text a = platform_arg(k);
        if (a.length == length && (length == 0 || memcmp(a.bytes, bytes, static_cast<size_t>(length)) == 0)) {
            if (k == count) contestant = true;
            else jury = true;
        }
    }
    if (jury && contestant) return Role::either;
    if (contestant) return Role::contestant;
    return Role::jury;
}

// Counts a call; true when it is the one to go wrong.
bool is_target(const char* kind, Role role, int size) {
    if (calls < max_logged) {
        Call& c = logged[calls];
        c.kind = kind;
        c.role = role;
        c.size = size;
    }
    ++calls;
    return calls == target_call;
}

// Arms the system call beneath the target call; disarmed when the call ends,
// so that a call served without one leaves nothing behind.
struct Beneath {
    explicit Beneath(bool target, bool may_block) {
        if (!target) return;
        if (mode == Mode::interrupt) armed_errno = EINTR;
        if (mode == Mode::block && may_block) armed_errno = EAGAIN;
    }
    ~Beneath() { armed_errno = 0; }
};

bool take_armed(int* error) {
    if (armed_errno == 0) return false;
    *error = armed_errno;
    armed_errno = 0;
    fired = true;
    return true;
}

void write_log() {
    const char* path = getenv("CHECKKIT_INJECT_LOG");
    if (path == nullptr) return;
    FILE* f = fopen(path, "w");
    if (f == nullptr) return;
    const int shown = calls < max_logged ? calls : max_logged;
    for (int i = 0; i < shown; i++)
        fprintf(f, "%s %s %d\n", logged[i].kind, role_names[static_cast<int>(logged[i].role)], logged[i].size);
    if (fired) fprintf(f, "fired yes\n");
    fclose(f);
}

} // namespace

extern "C" {

void __wrap_platform_start(int argc, char** argv) {
    __real_platform_start(argc, argv);
    if (const char* injection = getenv("CHECKKIT_INJECT")) {
        char word[16] = "";
        if (sscanf(injection, "%d %15s", &target_call, word) == 2) {
            if (strcmp(word, "fail") == 0) mode = Mode::fail;
            if (strcmp(word, "short") == 0) mode = Mode::short_transfer;
            if (strcmp(word, "interrupt") == 0) mode = Mode::interrupt;
            if (strcmp(word, "block") == 0) mode = Mode::block;
        }
    }
    // An empty file name stands for standard input.
    const int count = platform_arg_count();
    for (int k = 1; k <= count; k++)
        if (platform_arg(k).length == 0) standard_input_role = role_of_name(nullptr, 0);
}

uint16_t __wrap_platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    const Role role = role_of_name(name.bytes, name.length);
    const bool target = is_target("open", role, 0);
    if (target && mode == Mode::fail) {
        fired = true;
        *handle = no_handle;
        return 5;
    }
    Beneath beneath(target, false);
    uint16_t code = __real_platform_open_read(name, handle, kind);
    if (code == 0) {
        own(*handle, role);
        last_read_role = role;
    }
    return code;
}

void __wrap_platform_close(PlatformHandle handle) {
    disown(handle);
    __real_platform_close(handle);
}

uint16_t __wrap_platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got) {
    const Role role = role_of(handle);
    if (role != Role::other) last_read_role = role;
    const bool target = is_target("read", role, size);
    if (target && mode == Mode::fail) {
        fired = true;
        *got = 0;
        return 30 + 131; // an I/O error of the device
    }
    if (target && mode == Mode::short_transfer && size > 1) {
        fired = true;
        size /= 2;
    }
    Beneath beneath(target, true);
    return __real_platform_read(handle, buffer, size, got);
}

uint16_t __wrap_platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    const bool target = is_target("write", role_of(handle), size);
    if (target && mode == Mode::fail) {
        fired = true;
        *accepted = 0;
        return 112; // the disk is full
    }
    if (target && mode == Mode::short_transfer && size > 1) {
        fired = true;
        size /= 2;
    }
    Beneath beneath(target, true);
    return __real_platform_write(handle, bytes, size, accepted);
}

uint16_t __wrap_platform_tell(PlatformHandle handle, int64_t* position) {
    if (is_target("tell", role_of(handle), 0) && mode == Mode::fail) {
        fired = true;
        return 30 + 131;
    }
    return __real_platform_tell(handle, position);
}

uint16_t __wrap_platform_seek(PlatformHandle handle, int64_t position) {
    if (is_target("seek", role_of(handle), 0) && mode == Mode::fail) {
        fired = true;
        return 30 + 131;
    }
    return __real_platform_seek(handle, position);
}

uint16_t __wrap_platform_open_temporary(PlatformHandle* handle) {
    if (is_target("spill", last_read_role, 0) && mode == Mode::fail) {
        fired = true;
        *handle = no_handle;
        return 4; // too many open files
    }
    uint16_t code = __real_platform_open_temporary(handle);
    if (code == 0) own(*handle, last_read_role);
    return code;
}

void __wrap_platform_exit(uint16_t code) {
    write_log();
    __real_platform_exit(code);
}

// The system calls beneath the platform.
ssize_t __wrap_read(int fd, void* buffer, size_t size) {
    int error;
    if (take_armed(&error)) {
        errno = error;
        return -1;
    }
    return __real_read(fd, buffer, size);
}

ssize_t __wrap_write(int fd, const void* bytes, size_t size) {
    int error;
    if (take_armed(&error)) {
        errno = error;
        return -1;
    }
    return __real_write(fd, bytes, size);
}

int __wrap_open(const char* path, int flags, ...) {
    int permissions = 0;
    if (flags & O_CREAT) {
        va_list rest;
        va_start(rest, flags);
        permissions = va_arg(rest, int);
        va_end(rest);
    }
    int error;
    if (take_armed(&error)) {
        errno = error;
        return -1;
    }
    return __real_open(path, flags, permissions);
}

} // extern "C"
