/*
 * Builds the three files of a checker's run from one fuzz input and judges how the run ended.
 * make_files fills an OracleFiles, run_and_judge_checker runs `oracle_program` on it, and judge
 * checks the exit code against the lines written. judge first stores the run in file-wide
 * variables, through which the matching helpers and `fail` reach it. FUZZ_JURY decides at compile
 * time which side the fuzzer writes: the jury's files or the contestant's.
 */
#include "oracle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "in_process.h"
#include "line_patterns.h"

void Bytes::add(const char* s) { add(reinterpret_cast<const uint8_t*>(s), static_cast<int>(strlen(s))); }

void Bytes::add(const uint8_t* bytes, int count) {
    // Text past the end of the table is cut off without a sign to the caller.
    if (count > static_cast<int>(sizeof data) - length) count = static_cast<int>(sizeof data) - length;
    memcpy(data + length, bytes, static_cast<size_t>(count));
    length += count;
}

// Without the C library's formatting, which costs more than a whole run.
void Bytes::add_int(long value) {
    uint8_t digits[24];
    int at = sizeof digits;
    // Negating in unsigned arithmetic also works for the smallest long, whose positive counterpart
    // a long cannot hold.
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Digits are written from the back of the buffer, the last one first; the loop runs at least
    // once, so 0 gives "0".
    do {
        digits[--at] = static_cast<uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--at] = '-';
    add(digits + at, static_cast<int>(sizeof digits) - at);
}

namespace {

// The run being judged.
const uint8_t* written;
int written_length;
const char* answer_path;

bool matches(const char* pattern, const uint8_t* line, int length) {
    return line_matches(pattern, line, length, answer_path);
}

bool matches_any(const char* const* patterns, int count, const uint8_t* line, int length) {
    return line_matches_any(patterns, count, line, length, answer_path);
}

[[noreturn]] void fail(const char* what) {
    fprintf(stderr, "oracle: %s\n", what);
    fprintf(stderr, "oracle: output was:\n");
    fwrite(written, 1, static_cast<size_t>(written_length), stderr);
    fprintf(stderr, "\n");
    abort();
}

// Reads eight bytes unchecked: callers make sure that they lie within the output.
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
    // For error 201 the heading takes 23 bytes, so n + 10 is 33: the heading, eight hex digits, CR
    // and LF.
    if (length < n + 10 || memcmp(out, first, static_cast<size_t>(n)) != 0) return false;
    if (!is_hex8(out + n) || out[n + 8] != 13 || out[n + 9] != 10) return false;
    int at = n + 10;
    int lines = 0;
    // An address line has 14 bytes: two spaces, "0x", eight hex digits, CR LF.
    while (at + 14 <= length && memcmp(out + at, "  0x", 4) == 0 && is_hex8(out + at + 4) &&
           out[at + 12] == 13 && out[at + 13] == 10) {
        at += 14;
        lines++;
    }
    // At least one address line must come, then an empty line and nothing more.
    return lines >= 1 && at + 2 == length && out[at] == 13 && out[at + 1] == 10;
}

} // namespace

void judge(const OracleFiles& files, const char* answer_name, const uint8_t* output, int output_length,
           bool overflow, ProgramEnd end) {
    const uint16_t code = end.code;
    // Set before the first check, because `fail` prints the output from here.
    written = output;
    written_length = output_length;
    answer_path = answer_name;
    const bool jury_is_fuzzed = files.jury_is_fuzzed;
    if (overflow) fail("more output than any run can give");
    const bool runtime_error = end.kind == EndKind::runtime_error;
    if (runtime_error && !is_report(code)) fail("a runtime error without its report");
    // With arbitrary jury files a properly reported runtime error is an acceptable end, and there
    // is no verdict to look for.
    if (jury_is_fuzzed && runtime_error) return;
    if (runtime_error) fail("a runtime error with a valid jury");
    if (end.kind != EndKind::stopped) fail("an end other than a stop");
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
        // The scan stops at a CR LF or at the last byte; the latter means that the line was never
        // ended.
        if (end + 1 >= written_length) fail("output does not end in CR LF");
        // The loop checks one line behind: a line must be a warning once another follows it. The
        // final line stays in `last` for the verdict check below.
        if (last != nullptr) {
            if (!matches_any(p.warnings, p.warning_count, last, last_length))
                fail("a line above the verdict that is no warning");
            if (end_warning_seen) fail("a warning after the end-of-file warning");
            static const char end_warning[] = "Liigsed s\x81" "mbolid faili l\xE4" "pus";
            // Takes effect on the next turn, so the verdict may follow this warning but a further
            // warning may not.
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

void make_files(const uint8_t* in, int length, OracleFiles& files) {
    const OracleProgram& p = oracle_program;
    Bytes& jury_input = files.input;
    Bytes& jury_model = files.model;
    Bytes& answer = files.answer;
    jury_input.length = jury_model.length = answer.length = 0;
    int at = 0;
    // Past the end of the input this yields zeros, so a short input still gives a complete choice.
    auto next = [&]() -> uint8_t { return at < length ? in[at++] : 0; };
#if FUZZ_JURY
    // Byte 0 picks the contestant's file, byte 1 is the length of the model
    // answer, byte 2 how often the input's body is repeated (times 8); then
    // the model answer; then the input: its first line, then its body.
    files.jury_is_fuzzed = true;
    const char* chosen = p.answers[next() % p.answer_count];
    answer.add(chosen);
    const int model_length = next();
    const int repeats = next() * 8;
    for (int i = 0; i < model_length && at < length; i++) jury_model.data[jury_model.length++] = next();
    // `head` ends up just after the first LF. Without an LF it reaches the end, and the body is
    // empty.
    int head = at;
    while (head < length && in[head] != 10) head++;
    if (head < length) head++;
    jury_input.add(in + at, head - at);
    // The count runs from 0, taken as 1, to 2040. A body of 1000 bytes repeated that often exceeds
    // the table, and `add` cuts it at 1 MiB.
    for (int r = 0; r < (repeats > 0 ? repeats : 1); r++) jury_input.add(in + head, length - head);
#else
    // Byte 0 below 128 picks a fixed jury, from 128 up a generated one from
    // the next bytes; the rest is the contestant's file.
    files.jury_is_fuzzed = false;
    const uint8_t choice = next();
    if (choice < 128) {
        // Input and model lie side by side: with five juries, byte 7 gives k = 2, entries 4 and 5.
        int k = choice % p.fixed_jury_count;
        jury_input.add(p.fixed_juries[2 * k]);
        jury_model.add(p.fixed_juries[2 * k + 1]);
    } else {
        uint8_t g[generator_bytes];
        // All 64 bytes are drawn whatever the generator uses, so the contestant's file starts at
        // byte 65 of the input.
        for (uint8_t& b : g) b = next();
        p.generate(g, jury_input, jury_model);
    }
    answer.add(in + at, length - at);
#endif
}

void run_and_judge_checker(const OracleFiles& files, ProgramOutput& out) {
    const ProgramFile run_files[] = {
        {oracle_input_name, files.input.data, files.input.length},
        {oracle_model_name, files.model.data, files.model.length},
        {oracle_answer_name, files.answer.data, files.answer.length},
    };
    // With two arguments the model file still exists in the run, but is not named to the program.
    static const char* const two[] = {oracle_input_name, oracle_answer_name};
    static const char* const three[] = {oracle_input_name, oracle_model_name, oracle_answer_name};
    const bool with_model = oracle_program.file_count == 3;
    run_in_process(oracle_program.run, oracle_program.reset, run_files, 3, with_model ? three : two,
                   with_model ? 3 : 2, out);
    judge(files, oracle_answer_name, out.bytes, out.length, out.overflow, out.end);
}
