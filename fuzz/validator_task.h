// What the validator targets know of each task: its validator's entry, the
// refusals that are its own, and the oracle's exact reading and search of
// the task's input file, written apart from the validator's code
// (task_VALIDATOR.cpp).
#pragma once
#include <cstdint>

#include "oracle.h"

// What the oracle makes of an input file.
struct TaskFinding {
    // The exact layout, the limits in the checker's header and the task's own
    // rules hold: exactly the files that the validator must accept alone.
    bool valid;
    // Whether the search ran, so that `exists` is known.
    bool decided;
    // Whether some answer is accepted; `witness` then holds one.
    bool exists;
};

struct ValidatorTask {
    void (*validate)();
    // Whether the validator takes a model answer as argument 2.
    bool takes_model;
    // The validator's own refusals of the input, after "Viga sisendfaili L.
    // real: " (patterns of line_patterns.h).
    const char* const* own_refusals;
    int own_refusal_count;
    // After "Viga näidisfaili 1. real: ": an answer exists but the model says
    // "EI SAA", and none exists but the model says otherwise.
    const char* why_exists;
    const char* why_none;
    // One-line model answers that say an answer exists.
    const char* const* exists_lines;
    int exists_line_count;
    // Reads the input file; where the search finds an answer, writes it, as
    // the contestant's file, into `witness`.
    TaskFinding (*find)(const uint8_t* input, int length, Bytes& witness);
};

extern const ValidatorTask validator_task;
