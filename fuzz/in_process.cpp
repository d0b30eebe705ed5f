/*
 * Runs a program to its end within the calling process and compares two such runs. run_in_process
 * fills the in-memory platform, then gives run_protected a host whose callback appends the
 * program's output to the caller's ProgramOutput. The callback finds that record through the
 * file-wide `current`, so runs cannot be nested or overlap.
 */
#include "in_process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arguments.h"
#include "memory_platform.h"
#include "protected_run.h"

namespace {

ProgramOutput* current;

uint16_t keep_output(const uint8_t* bytes, int size, int* accepted) {
    ProgramOutput& out = *current;
    // A piece that does not fit is dropped whole, while a later, shorter one may still be stored,
    // so after an overflow the bytes can have a gap. The full size is reported as accepted either
    // way, and the program carries on.
    if (out.length + size > static_cast<int>(sizeof out.bytes)) out.overflow = true;
    else {
        memcpy(out.bytes + out.length, bytes, static_cast<size_t>(size));
        out.length += size;
    }
    *accepted = size;
    return 0;
}

const Host fuzz_host = {keep_output, false};

constexpr int max_args = 4;
Text supplied[max_args];

} // namespace

void run_in_process(void (*entry)(), void (*reset)(), const ProgramFile* files, int file_count,
                    const char* const* args, int arg_count, ProgramOutput& output) {
    reset_memory_platform(0, 0, max_data);
    for (int k = 0; k < file_count; k++)
        add_memory_file(files[k].name, files[k].data, files[k].length, HandleKind::disk_file);
    set_memory_args(args, arg_count);
    if (arg_count > max_args) abort();
    for (int k = 0; k < arg_count; k++) supplied[k] = text_from(args[k]);
    output.length = 0;
    output.overflow = false;
    reset();
    current = &output;
    output.end = run_protected(entry, arg_count, supplied, &fuzz_host);
    current = nullptr;
    if (output.end.kind == EndKind::returned) {
        fprintf(stderr, "fuzz: the program's entry returned, past the runtime's end\n");
        abort();
    }
}

bool same_run(const ProgramOutput& a, const ProgramOutput& b) {
    // The lengths are compared first, so memcmp stays within what both runs wrote.
    return a.length == b.length && a.overflow == b.overflow && a.end.kind == b.end.kind &&
           a.end.code == b.end.code && memcmp(a.bytes, b.bytes, static_cast<size_t>(a.length)) == 0;
}

bool repeat_due() {
    static unsigned calls;
    // True on calls 64, 128 and so on. The counter's wrap to 0 keeps the rhythm, as its range is a
    // multiple of 64.
    return ++calls % 64 == 0;
}

void require_same_run(const ProgramOutput& first, const ProgramOutput& second, const char* what) {
    if (same_run(first, second)) return;
    fprintf(stderr, "fuzz: a second run of %s ended otherwise (exit %d, then %d)\n", what, first.end.code,
            second.end.code);
    fprintf(stderr, "fuzz: first output:\n");
    fwrite(first.bytes, 1, static_cast<size_t>(first.length), stderr);
    fprintf(stderr, "\nfuzz: second output:\n");
    fwrite(second.bytes, 1, static_cast<size_t>(second.length), stderr);
    fprintf(stderr, "\n");
    abort();
}
