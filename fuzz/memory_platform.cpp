#include "memory_platform.h"

#include <cstring>

#include "fault_handler.h"

MemoryPlatform memory;

namespace {

// File k of the table has handle first_file_handle + k.
constexpr PlatformHandle first_file_handle = 3;
// One past the last possible table handle: files get 3 to 6 and the spill gets 7, so file_of never
// mistakes it for a file.
constexpr PlatformHandle spill_handle = first_file_handle + max_memory_files;

// Null for the standard handles (k is negative), the spill and slots not filled in this run;
// callers test for it.
MemoryFile* file_of(PlatformHandle handle) {
    const PlatformHandle k = handle - first_file_handle;
    return k >= 0 && k < memory.file_count ? &memory.files[k] : nullptr;
}

// The spill file behaves like a disk file: writes land at the position and
// extend it.
uint8_t spill[max_data + 512];
int spill_length;
int spill_position;
bool spill_open;

// Between 1 and `wanted` bytes, varied by the seed and the call number, so
// that blocks and partial reads end in many places.
int chunk(int wanted) {
    if (memory.chunk_seed == 0) return wanted;
    // The result lies in 1 to 300 before the cap. Seed 2 at the first read gives 2 * 8 * 31 = 496,
    // 496 % 300 = 196, so 197 bytes.
    int n = 1 + (memory.chunk_seed * (memory.reads + 7) * 31) % 300;
    return n < wanted ? n : wanted;
}

} // namespace

// Leaves exit_jump alone, which the harness sets itself. The exit code -1 lies outside what
// platform_exit can store, so it marks a run that has not ended that way.
void reset_memory_platform(uint8_t chunk_seed, int failing_read, int capacity) {
    memory.file_count = 0;
    memory.args = nullptr;
    memory.arg_count = 0;
    memory.chunk_seed = chunk_seed;
    memory.failing_read = failing_read;
    memory.fault_fired = false;
    memory.reads = 0;
    memory.writes = 0;
    memory.sunk = 0;
    memory.capacity = capacity;
    memory.exit_code = -1;
    spill_length = spill_position = 0;
    spill_open = false;
}

// Keeps the name and data pointers without copying, so both must outlive the run.
void add_memory_file(const char* name, const uint8_t* data, int length, HandleKind kind) {
    if (memory.file_count == max_memory_files) __builtin_trap();
    memory.files[memory.file_count++] = {name, data, length, kind, 0, false};
}

void set_memory_args(const char* const* args, int count) {
    memory.args = args;
    memory.arg_count = count;
}

// The part of a system's runtime library beside the platform layer: here no
// fault handler, since the sanitizers and libFuzzer take every fault.
void install_fault_handler(FaultEnd) {}
void remove_fault_handler() {}

void platform_start(int, char**) {}
void platform_output_is_utf8() {}
PlatformHandle platform_standard_input() { return 0; }
PlatformHandle platform_standard_output() { return 1; }
bool platform_is_standard_handle(PlatformHandle handle) { return handle >= 0 && handle <= 2; }
uint8_t platform_directory_separator() { return '/'; }

// Opening a file again gives the same handle and rewinds it, since the position belongs to the
// table entry. When no name matches, `kind` is left unset.
uint16_t platform_open_read(const Text& name, PlatformHandle* handle, HandleKind* kind) {
    *handle = no_handle;
    for (int k = 0; k < memory.file_count; k++) {
        MemoryFile& file = memory.files[k];
        if (name.length == static_cast<int>(strlen(file.name)) && memcmp(name.bytes, file.name, name.length) == 0) {
            file.open = true;
            file.position = 0;
            *handle = first_file_handle + k;
            *kind = file.kind;
            return 0;
        }
    }
    return 2;
}

// The table's files are for reading: none is created (the validators'
// overview file, which no fuzzed run asks for, would be).
uint16_t platform_create_write(const Text&, PlatformHandle* handle) {
    *handle = no_handle;
    return 5;
}

void platform_close(PlatformHandle handle) {
    if (MemoryFile* file = file_of(handle)) file->open = false;
    if (handle == spill_handle) spill_open = false;
}

HandleKind platform_handle_kind(PlatformHandle handle) {
    MemoryFile* file = file_of(handle);
    return file != nullptr ? file->kind : HandleKind::other;
}

uint16_t platform_read(PlatformHandle handle, uint8_t* buffer, int size, int* got) {
    *got = 0;
    // Counted before anything else, so reads of the spill and of standard input also use up
    // numbers. If failing_read falls on one of those, no fault fires in the run.
    ++memory.reads;
    if (size <= 0 || size > 256) __builtin_trap(); // no read is larger than a block
    if (handle == spill_handle) {
        if (!spill_open) __builtin_trap();
        int n = spill_length - spill_position;
        if (n > size) n = size;
        memcpy(buffer, spill + spill_position, static_cast<size_t>(n));
        spill_position += n;
        *got = n;
        return 0;
    }
    MemoryFile* file = file_of(handle);
    if (file == nullptr) return 0; // standard input is empty
    if (!file->open) __builtin_trap();
    if (memory.reads == memory.failing_read) {
        memory.fault_fired = true;
        return injected_read_fault;
    }
    int n = file->length - file->position;
    // Both calls of chunk agree because memory.reads does not change between them. As chunk gives
    // at least 1 for a valid size, a count of 0 means the end of the file.
    if (n > chunk(size)) n = chunk(size);
    memcpy(buffer, file->data + file->position, static_cast<size_t>(n));
    file->position += n;
    *got = n;
    return 0;
}

uint16_t platform_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    *accepted = 0;
    ++memory.writes;
    if (handle == spill_handle) {
        if (!spill_open || spill_position + size > static_cast<int>(sizeof spill)) __builtin_trap();
        memcpy(spill + spill_position, bytes, static_cast<size_t>(size));
        spill_position += size;
        if (spill_position > spill_length) spill_length = spill_position;
        *accepted = size;
        return 0;
    }
    if (handle != 1) __builtin_trap();
    int room = memory.capacity - memory.sunk;
    // A full sink accepts 0 bytes yet returns status 0, so the caller must look at the count. With
    // 10 bytes, room for 8 and seed 6, n becomes 8 and is then halved to 4.
    int n = size < room ? size : room;
    // Some writes take only part of what they are given.
    if (memory.chunk_seed % 5 == 1 && n > 3) n = n / 2;
    if (n < 0) n = 0;
    memcpy(memory.sink + memory.sunk, bytes, static_cast<size_t>(n));
    memory.sunk += n;
    *accepted = n;
    return 0;
}

uint16_t platform_tell(PlatformHandle handle, int64_t* position) {
    if (handle == spill_handle) {
        *position = spill_position;
        return 0;
    }
    MemoryFile* file = file_of(handle);
    if (file != nullptr && file->kind == HandleKind::disk_file) {
        *position = file->position;
        return 0;
    }
    return 87; // a pipe has no position
}

uint16_t platform_seek(PlatformHandle handle, int64_t position) {
    if (handle == spill_handle) {
        if (position < 0 || position > spill_length) __builtin_trap();
        spill_position = static_cast<int>(position);
        return 0;
    }
    MemoryFile* file = file_of(handle);
    if (file != nullptr && file->kind == HandleKind::disk_file) {
        // The end itself is a valid position; going past it would make the next read's count
        // negative.
        if (position < 0 || position > file->length) __builtin_trap();
        file->position = static_cast<int>(position);
        return 0;
    }
    return 87;
}

uint16_t platform_open_temporary(PlatformHandle* handle) {
    // A TextInput opened again without close_input leaves its old spill
    // behind; the runtime never reads it again.
    spill_open = true;
    spill_length = spill_position = 0;
    *handle = spill_handle;
    return 0;
}

int platform_arg_count() { return memory.arg_count; }
Text platform_arg(int index) {
    // Indexes count from 1, as the program's name is not in the list; one out of range gives an
    // empty text.
    return index >= 1 && index <= memory.arg_count ? text_from(memory.args[index - 1]) : text_from("");
}
Text platform_program_path() { return text_from("fuzz"); }
LocalTime platform_local_time() { return {0, 0, 0, 0}; }
uintptr_t platform_code_base() { return 0; }
int platform_return_addresses(const void*, const void*, const void**, int) { return -1; }

void platform_exit(uint16_t code) {
    memory.exit_code = code;
    // The harness must still be inside the function that called setjmp, which is why it clears the
    // pointer before it returns.
    if (memory.exit_jump == nullptr) __builtin_trap();
    longjmp(*memory.exit_jump, 1);
}
