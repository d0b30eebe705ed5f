// The platform layer on Windows (kernel32 only).
#include "platform.h"

#include <cstring>
#include <windows.h>

#include "command_line.h"
#include "call_walk.h"

namespace {

HANDLE standard_input_handle = INVALID_HANDLE_VALUE;
HANDLE standard_output_handle = INVALID_HANDLE_VALUE;
HANDLE standard_error_handle = INVALID_HANDLE_VALUE;
const char* command_line = "";
int arguments_given;

HANDLE as_handle(PlatformHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// The last failure in the kit's numbering: a sharing violation counts as
// access denied, and the device errors 19 to 31 move up by 131 so that they
// cannot be taken for the kit's own codes.
uint16_t last_error_code() {
    DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION) return 5;
    if (error >= 19 && error <= 31) return static_cast<uint16_t>(error + 131);
    // A failure must never read as success, also when the platform gives
    // no code or one whose low 16 bits are 0.
    if ((error & 0xFFFF) == 0) return ERROR_GEN_FAILURE + 131;
    return static_cast<uint16_t>(error);
}

// A standard handle that the program was started without: GetStdHandle
// gives none. Nothing may count as written there, and reading it is a
// fault (6, the invalid handle), never an empty file.
constexpr uint16_t write_failed_code = 101;
constexpr uint16_t no_handle_code = ERROR_INVALID_HANDLE;

bool is_missing(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }

// The name as a NUL-terminated path; false for an empty name or one with a
// zero byte, which would silently shorten it to another file's.
bool path_of(const Text& name, char (&path)[max_text_length + 1]) {
    memcpy(path, name.bytes, name.length);
    path[name.length] = 0;
    return name.length != 0 && memchr(path, 0, name.length) == nullptr;
}

} // namespace

void platform_start(int, char**) {
    standard_input_handle = GetStdHandle(STD_INPUT_HANDLE);
    standard_output_handle = GetStdHandle(STD_OUTPUT_HANDLE);
    standard_error_handle = GetStdHandle(STD_ERROR_HANDLE);
    const char* line = GetCommandLineA();
    if (line != nullptr) command_line = line;
    arguments_given = split_command_line(command_line, -1, nullptr) - 1;
}

// The console shows code page 850 itself; nothing is converted here.
void platform_output_is_utf8() {}

PlatformHandle platform_standard_input() { return reinterpret_cast<PlatformHandle>(standard_input_handle); }
PlatformHandle platform_standard_output() { return reinterpret_cast<PlatformHandle>(standard_output_handle); }
PlatformHandle platform_standard_error() { return reinterpret_cast<PlatformHandle>(standard_error_handle); }

bool platform_is_standard_handle(PlatformHandle handle) {
    HANDLE h = as_handle(handle);
    return h == standard_input_handle || h == standard_output_handle || h == standard_error_handle;
}

uint8_t platform_directory_separator() { return '\\'; }

uint16_t platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    char path[max_text_length + 1];
    *handle = no_handle;
    if (!path_of(name, path)) return 2;
    // No sharing: while another process holds the file the open fails, and
    // while this one holds it nobody else may open it.
    HANDLE h = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return last_error_code();
    *handle = reinterpret_cast<PlatformHandle>(h);
    *kind = platform_handle_kind(*handle);
    return 0;
}

namespace {

// Opens `name` for writing, made if missing, with `disposition` saying what
// becomes of an existing file. Readers may look at the file while it is
// written; nobody else writes.
uint16_t open_for_writing(const Text& name, DWORD disposition, PlatformHandle* handle) {
    char path[max_text_length + 1];
    *handle = no_handle;
    if (!path_of(name, path)) return 2;
    HANDLE h = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return last_error_code();
    *handle = reinterpret_cast<PlatformHandle>(h);
    return 0;
}

} // namespace

uint16_t platform_create_write(const Text& name, PlatformHandle* handle) {
    return open_for_writing(name, CREATE_ALWAYS, handle);
}

// An existing file keeps its bytes until they are written over or cut.
uint16_t platform_open_overwrite(const Text& name, PlatformHandle* handle) {
    return open_for_writing(name, OPEN_ALWAYS, handle);
}

uint16_t platform_cut_file(PlatformHandle handle) {
    // A console or a pipe has no end to move.
    if (GetFileType(as_handle(handle)) != FILE_TYPE_DISK) return 0;
    return SetEndOfFile(as_handle(handle)) ? 0 : last_error_code();
}

void platform_close(PlatformHandle handle) { CloseHandle(as_handle(handle)); }

HandleKind platform_handle_kind(PlatformHandle handle) {
    switch (GetFileType(as_handle(handle))) {
    case FILE_TYPE_CHAR: return HandleKind::character_device;
    case FILE_TYPE_DISK: return HandleKind::disk_file;
    default: return HandleKind::other;
    }
}

uint16_t platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got) {
    *got = 0;
    if (is_missing(as_handle(handle))) return no_handle_code;
    DWORD n = 0;
    if (!ReadFile(as_handle(handle), buffer, static_cast<DWORD>(size), &n, nullptr)) {
        if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
        return last_error_code();
    }
    *got = static_cast<int>(n);
    return 0;
}

uint16_t platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    *accepted = 0;
    if (is_missing(as_handle(handle))) return write_failed_code;
    DWORD n = 0;
    if (!WriteFile(as_handle(handle), bytes, static_cast<DWORD>(size), &n, nullptr)) return last_error_code();
    *accepted = static_cast<int>(n);
    return 0;
}

uint16_t platform_tell(PlatformHandle handle, int64_t* position) {
    LONG high = 0;
    SetLastError(NO_ERROR);
    DWORD low = SetFilePointer(as_handle(handle), 0, &high, FILE_CURRENT);
    // The low part alone may be all ones for a large file; only the error
    // code tells a failure apart.
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return last_error_code();
    *position = (static_cast<int64_t>(high) << 32) | low;
    return 0;
}

uint16_t platform_seek(PlatformHandle handle, int64_t position) {
    LONG high = static_cast<LONG>(position >> 32);
    SetLastError(NO_ERROR);
    DWORD low = SetFilePointer(as_handle(handle), static_cast<LONG>(position & 0xFFFFFFFF), &high, FILE_BEGIN);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return last_error_code();
    return 0;
}

uint16_t platform_open_temporary(PlatformHandle* handle) {
    *handle = no_handle;
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length > MAX_PATH) return last_error_code();
    // Makes a file of a name nobody else has; it is deleted when closed.
    if (GetTempFileNameA(folder, "crt", 0, path) == 0) return last_error_code();
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        uint16_t code = last_error_code();
        DeleteFileA(path);
        return code;
    }
    *handle = reinterpret_cast<PlatformHandle>(h);
    return 0;
}

int platform_arg_count() { return arguments_given; }

Text platform_arg(int index) {
    Text token = text_from("");
    if (index < 1 || index > arguments_given) return token;
    split_command_line(command_line, index, &token);
    return token;
}

Text platform_program_path() {
    char path[MAX_PATH + 1];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    if (n >= sizeof path) n = sizeof path - 1;
    path[n] = 0;
    return text_from(path);
}

LocalTime platform_local_time() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

extern "C" IMAGE_DOS_HEADER __ImageBase;

uintptr_t platform_code_base() { return reinterpret_cast<uintptr_t>(&__ImageBase); }

#if defined(_M_X64) || defined(__x86_64__)

int platform_return_addresses(const void* frame, const void* main_frame, const void** addresses, int limit) {
    CONTEXT here;
    RtlCaptureContext(&here);
    return walk_calls(here, frame, main_frame, addresses, limit);
}

#else

// 32-bit code chains its frames by the frame pointer: the report follows
// the chain itself.
int platform_return_addresses(const void*, const void*, const void**, int) { return -1; }

#endif

void platform_exit(uint16_t code) { ExitProcess(code); }
