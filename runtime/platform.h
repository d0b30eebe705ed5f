// The few services of the operating system that the runtime needs. Each
// platform has one implementation; nothing above this interface knows which.
// Every call that can fail returns 0 or a status code in the kit's numbering
// (2 file not found, 3 path not found, 5 access denied, ...). The calls have
// C linkage, so that a test build can wrap one by its plain name.
#pragma once
#include <cstdint>
#include "text.h"

using PlatformHandle = intptr_t;
constexpr PlatformHandle no_handle = -1;

enum class HandleKind : uint8_t { character_device, disk_file, other };

extern "C" {

// Called once, first thing at start-up: fetches the standard handles and
// takes the argument vector where the platform hands one over.
void platform_start(int argc, char** argv);

// A program whose standard output is UTF-8 already (a grading system's
// front end) says so: the kit's own text is otherwise shown as UTF-8 on a
// terminal that reads it, where the platform's console does not do that.
void platform_output_is_utf8();

PlatformHandle platform_standard_input();
PlatformHandle platform_standard_output();
PlatformHandle platform_standard_error();
bool platform_is_standard_handle(PlatformHandle handle);

// The byte that separates directories in a file name.
uint8_t platform_directory_separator();

// Opens an existing file for reading only; never creates one. A directory
// is refused here with 5. Tells the kind of the opened handle as well.
uint16_t platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind);
// Creates a file for writing only, or empties the existing one: for the
// message files that a grading system's wrapper leaves behind.
uint16_t platform_create_write(const Text& name, PlatformHandle* handle);
// The same for a file that may be there from a run before (a message file
// in a folder that is used again): an existing file is not emptied but
// written over from its start, and platform_cut_file after the writes
// takes off what is left of its old bytes. The file then holds what
// platform_create_write and the same writes leave in it, and the file
// system keeps the file's blocks rather than freeing them and taking new
// ones, which costs it far more than the writes.
uint16_t platform_open_overwrite(const Text& name, PlatformHandle* handle);
// Ends a disk file opened so at the position of the next write; a file of
// any other kind is left as it is. 0, or the code of the failure.
uint16_t platform_cut_file(PlatformHandle handle);
void platform_close(PlatformHandle handle);
HandleKind platform_handle_kind(PlatformHandle handle);

// One read of at most `size` bytes; *got = 0 at the end of the data. A pipe
// whose writer has gone counts as the end, not as a fault.
uint16_t platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got);
// One write; *accepted tells how many bytes were taken.
uint16_t platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted);

// Absolute byte positions of seekable files.
uint16_t platform_tell(PlatformHandle handle, int64_t* position);
uint16_t platform_seek(PlatformHandle handle, int64_t position);

// An unnamed temporary file for reading and writing, empty and at
// position 0, gone when closed; its handle is read, written, moved and
// closed as a disk file's.
uint16_t platform_open_temporary(PlatformHandle* handle);

// Arguments after the program name, and the full path of the program file.
int platform_arg_count();
Text platform_arg(int index); // 1 <= index <= platform_arg_count()
Text platform_program_path();

// The local time of day.
struct LocalTime {
    uint16_t hour, minute, second, milliseconds;
};
LocalTime platform_local_time();

// Where the program's code was loaded; report addresses are given from it.
uintptr_t platform_code_base();

// The return addresses of the active calls for the runtime-error report, on
// platforms whose frame pointers do not chain the frames (64-bit Windows
// puts the frame pointer inside large frames): from the call whose frame
// holds `frame` out to the one whose frame holds `main_frame`, innermost
// first, at most `limit`. Returns -1 where the frame pointers chain; the
// caller then follows them itself.
int platform_return_addresses(const void* frame, const void* main_frame, const void** addresses, int limit);

[[noreturn]] void platform_exit(uint16_t code);

// Calls `body`, and comes back here also when it is left from any depth by
// platform_leave_call: true when `body` returned, false when it was left.
// One call at a time.
bool platform_protected_call(void (*body)());
[[noreturn]] void platform_leave_call();

} // extern "C"
