/*
 * Turns one fuzzer input into a folder of files, runs a checker on them and judges what it wrote
 * and how it exited. wrap_start splits the input, writes the files and passes their paths to the
 * real start. From then on wrap_write keeps a copy of the standard output, and wrap_exit has judge
 * check that copy and the exit code before the process really ends. The stages share file-level
 * variables that are not put back afterwards, so a process serves one run.
 */
#include "oracle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"

// The linker wraps the platform layer's calls by their names.
#define wrap_start __wrap_platform_start
// Under the linker's wrapping, a call to platform_start lands in the __wrap_ function, and the
// __real_ name reaches the platform's own one.
#define real_start __real_platform_start
#define wrap_write __wrap_platform_write
#define real_write __real_platform_write
#define wrap_exit __wrap_platform_exit
#define real_exit __real_platform_exit

extern "C" {
void real_start(int argc, char** argv);
uint16_t real_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted);
[[noreturn]] void real_exit(uint16_t code);
}

void Bytes::add(const char* s) { add(reinterpret_cast<const uint8_t*>(s), static_cast<int>(strlen(s))); }

// What does not fit is cut off silently: with 1048570 bytes held, adding 10 copies 6 and the
// length stays at 1048576.
void Bytes::add(const uint8_t* bytes, int count) {
    if (count > static_cast<int>(sizeof data) - length) count = static_cast<int>(sizeof data) - length;
    memcpy(data + length, bytes, static_cast<size_t>(count));
    length += count;
}

void Bytes::add_int(long value) {
    // A 64-bit long takes at most 20 characters with its sign, plus the closing zero.
    char digits[24];
    snprintf(digits, sizeof digits, "%ld", value);
    add(digits);
}

namespace {

Bytes fuzz_input, jury_input, jury_model, answer;
uint8_t written[1 << 16];
int written_length;
// Once set it stays set, and judge fails the run whatever the copy holds.
bool written_overflow;
bool jury_is_fuzzed;
// Kept at file level because '\3' in a pattern is compared with it long after wrap_start has
// filled it.
char answer_path[4096];
bool judged;

// The output goes out by its length, as it may hold zero bytes. abort does not run the atexit
// handlers, so ended_without_exit cannot report a second time.
[[noreturn]] void fail(const char* what) {
    fprintf(stderr, "oracle: %s\n", what);
    fprintf(stderr, "oracle: output was:\n");
    fwrite(written, 1, static_cast<size_t>(written_length), stderr);
    fprintf(stderr, "\n");
    abort();
}

void read_whole(const char* path, Bytes& into) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) fail("cannot read the fuzzer's input");
    into.length = 0;
    for (;;) {
        // With the table full the size asked for is 0, read returns 0 and the loop ends, so a
        // longer input is cut at the table's size.
        ssize_t n = read(fd, into.data + into.length, sizeof into.data - static_cast<size_t>(into.length));
        if (n <= 0) break;
        into.length += static_cast<int>(n);
    }
    close(fd);
}

void write_whole(const char* path, const Bytes& from) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) fail("cannot write a file of the run");
    int done = 0;
    while (done < from.length) {
        // write may take fewer bytes than asked, so the rest is offered again from `done`.
        ssize_t n = write(fd, from.data + done, static_cast<size_t>(from.length - done));
        if (n <= 0) fail("cannot write a file of the run");
        done += static_cast<int>(n);
    }
    close(fd);
}

// One line against one pattern, by backtracking over the texts.
bool matches(const char* pattern, const uint8_t* line, int length) {
    // The pattern's end matches only the line's end: bytes left over make the line a different
    // message.
    if (*pattern == 0) return length == 0;
    switch (*pattern) {
    case '\1': {
        int at = 0;
        if (at < length && line[at] == '-') at++;
        int digits = 0;
        while (at + digits < length && line[at + digits] >= '0' && line[at + digits] <= '9') digits++;
        // Ten digits are enough for any 32-bit value such as -2147483648; the value itself is not
        // held against a range.
        if (digits == 0 || digits > 10) return false;
        if (digits > 1 && line[at] == '0') return false;
        if (at == 1 && digits == 1 && line[1] == '0') return false; // no "-0"
        return matches(pattern + 1, line + at + digits, length - at - digits);
    }
    // The shortest text is tried first and lengthened until the rest fits, so a text that itself
    // contains ", peaks" can still match.
    case '\2':
        for (int n = 0; n <= length && n <= 255; n++)
            if (matches(pattern + 1, line + n, length - n)) return true;
        return false;
    case '\3': {
        int n = static_cast<int>(strlen(answer_path));
        return n <= length && memcmp(line, answer_path, static_cast<size_t>(n)) == 0 &&
               matches(pattern + 1, line + n, length - n);
    }
    default:
        // Where char is signed, '\x84' in a pattern is negative and would not equal the byte 0x84
        // without the cast.
        return length > 0 && static_cast<uint8_t>(*pattern) == line[0] &&
               matches(pattern + 1, line + 1, length - 1);
    }
}

bool matches_any(const char* const* patterns, int count, const uint8_t* line, int length) {
    for (int i = 0; i < count; i++)
        if (matches(patterns[i], line, length)) return true;
    return false;
}

// Reads eight bytes without a length, so the caller must first know that they are there.
// Lower-case digits are refused.
bool is_hex8(const uint8_t* at) {
    for (int i = 0; i < 8; i++)
        if (!((at[i] >= '0' && at[i] <= '9') || (at[i] >= 'A' && at[i] <= 'F'))) return false;
    return true;
}

// The whole output is one runtime-error report for `number`.
bool is_report(int number) {
    char first[40];
    int n = snprintf(first, sizeof first, "Runtime error %d at 0x", number);
    const uint8_t* out = written;
    int length = written_length;
    // The first line is the message, eight hex digits and CR LF. For code 106 the message has 23
    // characters, so at least 33 bytes are needed.
    if (length < n + 10 || memcmp(out, first, static_cast<size_t>(n)) != 0) return false;
    if (!is_hex8(out + n) || out[n + 8] != 13 || out[n + 9] != 10) return false;
    int at = n + 10;
    int lines = 0;
    // An address line is 14 bytes: two blanks and "0x", eight digits, CR LF. The length is tested
    // first, which keeps the reads inside the output.
    while (at + 14 <= length && memcmp(out + at, "  0x", 4) == 0 && is_hex8(out + at + 4) &&
           out[at + 12] == 13 && out[at + 13] == 10) {
        at += 14;
        lines++;
    }
    // At least one address must follow, then an empty line that ends the output exactly.
    return lines >= 1 && at + 2 == length && out[at] == 13 && out[at + 1] == 10;
}

void judge(uint16_t code) {
    judged = true;
    if (written_overflow) fail("more output than any run can give");
    // Arbitrary jury files may lead to a runtime error, but then the report must be the whole
    // output. Codes 0 and 1 are held to the same line rules as with a valid jury.
    if (jury_is_fuzzed && code != 0 && code != 1) {
        if (!is_report(code)) fail("a jury fault without its runtime-error report");
        return;
    }
    if (code != 0 && code != 1) fail("exit code other than 0 or 1 with a valid jury");
    const OracleProgram& p = oracle_program;
    // Lines: warnings, then one verdict; only "Korras" gives 0.
    int line_count = 0;
    int at = 0;
    const uint8_t* last = nullptr;
    int last_length = 0;
    bool end_warning_seen = false;
    while (at < written_length) {
        int end = at;
        while (end + 1 < written_length && !(written[end] == 13 && written[end + 1] == 10)) end++;
        // For "Korras" with CR LF, 8 bytes, the scan stops at 6 on the CR. Running into the last
        // byte means that no line end was found.
        if (end + 1 >= written_length) fail("output does not end in CR LF");
        // A line is known to be a warning only once another follows it, so the check lags one line
        // behind and the final line is left for the verdicts.
        if (last != nullptr) {
            if (!matches_any(p.warnings, p.warning_count, last, last_length))
                fail("a line above the verdict that is no warning");
            // Tested before the flag is set anew, so it speaks of the line before `last`: the
            // end-of-file warning must be the final warning.
            if (end_warning_seen) fail("a warning after the end-of-file warning");
            static const char end_warning[] = "Liigsed s\x81" "mbolid faili l\xE4" "pus";
            end_warning_seen = matches(end_warning, last, last_length);
        }
        last = written + at;
        last_length = end - at;
        line_count++;
        at = end + 2;
    }
    if (line_count == 0) fail("no verdict written");
    if (!matches_any(p.verdicts, p.verdict_count, last, last_length)) fail("the last line is no verdict");
    const bool accepted = last_length == 6 && memcmp(last, "Korras", 6) == 0;
    if (accepted != (code == 0)) fail("the exit code does not fit the verdict");
}

// Run by atexit, it catches a program that leaves through the C library's exit without passing
// wrap_exit.
void ended_without_exit() {
    if (!judged) fail("the program ended without the runtime's end");
}

} // namespace

// argv: the program, the fuzzer's input file, and a folder for the run's files.
extern "C" void wrap_start(int argc, char** argv) {
    if (argc != 3) fail("usage: PROGRAM FUZZ-INPUT WORK-FOLDER");
    read_whole(argv[1], fuzz_input);
    const OracleProgram& p = oracle_program;
    const uint8_t* in = fuzz_input.data;
    const int length = fuzz_input.length;
    jury_input.length = jury_model.length = answer.length = 0;
    int at = 0;
    // Past the end it gives 0, so even an empty input yields a full set of choices.
    auto next = [&]() -> uint8_t { return at < length ? in[at++] : 0; };
#if FUZZ_JURY
    // Byte 0 picks the contestant's file, byte 1 is the length of the model
    // answer, byte 2 how often the input's body is repeated (times 8); then
    // the model answer; then the input: its first line, then its body.
    jury_is_fuzzed = true;
    const char* chosen = p.answers[next() % p.answer_count];
    answer.add(chosen);
    const int model_length = next();
    const int repeats = next() * 8;
    // Stops at the input's end, where next would go on giving zeros that are not in the input.
    for (int i = 0; i < model_length && at < length; i++) jury_model.data[jury_model.length++] = next();
    int head = at;
    while (head < length && in[head] != 10) head++;
    if (head < length) head++;
    jury_input.add(in + at, head - at);
    // The first line stays single while the body is multiplied: byte 2 = 3 gives 24 copies, and 0
    // gives one. Bytes::add cuts what exceeds the table.
    for (int r = 0; r < (repeats > 0 ? repeats : 1); r++) jury_input.add(in + head, length - head);
#else
    // Byte 0 below 128 picks a fixed jury, from 128 up a generated one from
    // the next bytes; the rest is the contestant's file.
    jury_is_fuzzed = false;
    const uint8_t choice = next();
    if (choice < 128) {
        // The table holds pairs: with five juries, choice 7 gives k = 2, entries 4 and 5.
        int k = choice % p.fixed_jury_count;
        jury_input.add(p.fixed_juries[2 * k]);
        jury_model.add(p.fixed_juries[2 * k + 1]);
    } else {
        uint8_t g[generator_bytes];
        for (uint8_t& b : g) b = next();
        p.generate(g, jury_input, jury_model);
    }
    answer.add(in + at, length - at);
#endif
    static char input_path[4096], model_path[4096];
    snprintf(input_path, sizeof input_path, "%s/input.txt", argv[2]);
    snprintf(model_path, sizeof model_path, "%s/model.txt", argv[2]);
    snprintf(answer_path, sizeof answer_path, "%s/output.txt", argv[2]);
    // The result is not needed: an existing folder will do, and without a folder the first
    // write_whole fails.
    mkdir(argv[2], 0755);
    write_whole(input_path, jury_input);
    write_whole(model_path, jury_model);
    write_whole(answer_path, answer);
    // Room for the program's name, up to three files and the closing null. It is static, as are
    // the paths it points to, so the program can use them throughout the run.
    static char* args[5];
    int count = 0;
    args[count++] = argv[0];
    args[count++] = input_path;
    if (p.file_count == 3) args[count++] = model_path;
    args[count++] = answer_path;
    args[count] = nullptr;
    // Registered before the start, since the program may end without returning here.
    atexit(ended_without_exit);
    real_start(count, args);
}

extern "C" uint16_t wrap_write(PlatformHandle handle, const uint8_t* bytes, int size, int* accepted) {
    // The real write comes first because only it tells how many bytes were accepted, and just
    // those are copied.
    uint16_t code = real_write(handle, bytes, size, accepted);
    if (handle == 1 && *accepted > 0) {
        if (written_length + *accepted > static_cast<int>(sizeof written)) written_overflow = true;
        else {
            memcpy(written + written_length, bytes, static_cast<size_t>(*accepted));
            written_length += *accepted;
        }
    }
    return code;
}

extern "C" [[noreturn]] void wrap_exit(uint16_t code) {
    // Judged before the real exit, which does not return.
    judge(code);
    real_exit(code);
}
