// The oracle of the fuzzed checkers: it turns the fuzzer's one input into
// the program's files, and at the end of the run it judges the output and
// the exit code, aborting, which the fuzzer counts as a crash, when they are
// not ones the program may give.
#pragma once
#include <cstdint>

#include "host.h"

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
    // The checker's one entry, and the procedure of its data file that puts
    // its tables back between two runs.
    void (*run)();
    void (*reset)();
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

// The files of one run.
struct OracleFiles {
    Bytes input;
    Bytes model;
    Bytes answer;
    // Whether the jury's files come from the fuzzer (else they are valid).
    bool jury_is_fuzzed;
};

// Splits the fuzzer's input into the run's files.
void make_files(const uint8_t* in, int length, OracleFiles& files);

// The names under which a checker is given the run's files.
inline constexpr char oracle_input_name[] = "input.txt";
inline constexpr char oracle_model_name[] = "model.txt";
inline constexpr char oracle_answer_name[] = "output.txt";

struct ProgramOutput;

// Runs the checker in-process on `files`, keeping what it wrote in `out`,
// and judges the run; a violation aborts.
void run_and_judge_checker(const OracleFiles& files, ProgramOutput& out);

// Judges what a run on `files` wrote and its exit code; the contestant's
// file was given to the program as `answer_name`. `overflow`: the run wrote
// more than `written` holds.
void judge(const OracleFiles& files, const char* answer_name, const uint8_t* written, int written_length,
           bool overflow, ProgramEnd end);
