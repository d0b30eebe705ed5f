// The oracle linked into the fuzzed checkers. It stands between the program
// and its platform layer (through the linker's --wrap): at start-up it turns
// the fuzzer's one input file into the program's files and arguments, it
// keeps a copy of everything written to standard output, and at the end it
// judges the run and aborts, which the fuzzer counts as a crash, when the
// output or the exit code is not one the program may give.
#pragma once
#include <cstdint>

// Growing texts in fixed tables, for building the files of a run.
struct Bytes {
    uint8_t data[1 << 20];
    int length;
    void add(const char* s);
    void add(const uint8_t* bytes, int count);
    void add_int(long value);
};

// Patterns of message lines: '\1' stands for a decimal integer, '\2' for any
// text without a line end, '\3' for the contestant's file name as given.
struct OracleProgram {
    int file_count; // 2 for pathcheck (input, answer), 3 with a model answer
    const char* const* verdicts;
    int verdict_count;
    const char* const* warnings;
    int warning_count;
    // Fixed jury files from the end-to-end tables: input, model answer.
    const char* const* fixed_juries;
    int fixed_jury_count;
    // Writes a valid jury's input and model answer, within the tables, from
    // `generator_bytes` bytes.
    void (*generate)(const uint8_t* bytes, Bytes& input, Bytes& model);
    // Contestant's files against which arbitrary jury files are run.
    const char* const* answers;
    int answer_count;
};

constexpr int generator_bytes = 64;

extern const OracleProgram oracle_program;
