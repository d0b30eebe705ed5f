// The oracle of the validator targets: what a validator's run may write and
// how it may end, from the oracle's own reading of the files.
#pragma once
#include <cstdint>

#include "in_process.h"
#include "validator_task.h"

// The ways a validator's run may end.
enum class ValidatorEnd : uint8_t {
    accepted,           // "Korras", exit 0
    input_refused,      // "Viga sisendfaili L. real: ...", exit 1
    first_line_refused, // "Viga näidisfaili 1. real: ...", exit 1
    whole_refused,      // "Viga näidisfailis: " and a checker's line, exit 1
};

// What the oracle knows of the files of one validator run.
struct ValidatorCase {
    const uint8_t* input;
    int input_length;
    TaskFinding finding;
    bool model_given;
    bool model_says_exists; // its first line, as the checker reads it, is not "EI SAA"
    bool model_holds_more;  // more than blanks and line ends after the first line
};

// The model answer's first line and what follows it, as the checker's reads
// take them, by the reads' plain model (reader_model.cpp).
void read_model_view(const uint8_t* model, int length, bool& says_exists, bool& holds_more);

// Judges the validator's run: exactly one line, of one of the validator's
// forms with its exit code, and a form that the oracle allows for the case
// (the model answer's file given as `model_name`). Aborts otherwise.
ValidatorEnd judge_validator(const ValidatorCase& run_case, const char* model_name, const ProgramOutput& run);

// Aborts unless the run wrote exactly "Korras" and ended with a stop with 0.
void require_accepted(const ProgramOutput& run, const char* what);
