// Runs a validator in-process, once per fuzzer input, over the in-memory
// platform (in_process.cpp), then its checker on what it accepted.
//
// The input: for pathvalid the whole input is the task's input file. For
// examvalid and cellvalid byte 0 chooses the model answer, by its value
// modulo 4: 0 none; 1 a model of the one line "EI SAA" (with CR LF, LF or
// no line end, by byte 0 / 4); 2 a one-line model that says an answer
// exists (validator_task.exists_lines); 3 a model of the bytes after the
// first NUL byte of the rest. The rest of the input (up to that NUL) is the
// task's input file.
//
// Each validator run is judged by the oracle (validator_oracle.cpp): one
// line, "Korras" with 0 or a refusal with 1, and the end that the oracle's
// own reading and search of the files allows (task_VALIDATOR.cpp). On what
// the validator accepted, the checker runs in checking mode with an empty
// answer and with the model answer as the answer, and with the oracle's
// witness, and must end as a checker does with a valid jury (oracle.cpp);
// the model answer that the validator judged, or its "EI SAA", and the
// witness must be accepted. Every 64th input then runs the validator again,
// which must end as its first run did.
#include <cstdint>
#include <cstring>

#include "in_process.h"
#include "jury_reads.h"
#include "oracle.h"
#include "validator_oracle.h"
#include "validator_task.h"

namespace {

const ValidatorTask& task = validator_task;
OracleFiles files;
Bytes witness;
bool model_given;
uint8_t choice;
ValidatorCase run_case;
ProgramOutput validator_run;
ProgramOutput first_validator_run;
ProgramOutput checker_run;

const char impossible_line[] = "EI SAA\r\n";

void split(const uint8_t* data, int size) {
    files.input.length = files.model.length = files.answer.length = 0;
    files.jury_is_fuzzed = false;
    model_given = false;
    choice = 0;
    if (!task.takes_model) {
        files.input.add(data, size);
        return;
    }
    const uint8_t mode = size > 0 ? data[0] : 0;
    const uint8_t* rest = data + (size > 0 ? 1 : 0);
    const int rest_length = size > 0 ? size - 1 : 0;
    choice = static_cast<uint8_t>(mode >> 2);
    static const char* const impossible_lines[] = {"EI SAA\r\n", "EI SAA\n", "EI SAA"};
    switch (mode % 4) {
    case 0: files.input.add(rest, rest_length); break;
    case 1:
        model_given = true;
        files.model.add(impossible_lines[choice % 3]);
        files.input.add(rest, rest_length);
        break;
    case 2:
        model_given = true;
        files.model.add(task.exists_lines[choice % task.exists_line_count]);
        files.input.add(rest, rest_length);
        break;
    default: {
        model_given = true;
        const uint8_t* nul = static_cast<const uint8_t*>(memchr(rest, 0, static_cast<size_t>(rest_length)));
        const int input_length = nul != nullptr ? static_cast<int>(nul - rest) : rest_length;
        files.input.add(rest, input_length);
        if (nul != nullptr) files.model.add(nul + 1, rest_length - input_length - 1);
    }
    }
}

void run_validator(ProgramOutput& out) {
    // The validating mode outlives start_program; the validator's own main
    // sets it before the run.
    validate_jury_files(LineEndRule::lf_or_crlf);
    const ProgramFile run_files[] = {
        {oracle_input_name, files.input.data, files.input.length},
        {oracle_model_name, files.model.data, files.model.length},
    };
    static const char* const args[] = {oracle_input_name, oracle_model_name};
    run_in_process(task.validate, oracle_program.reset, run_files, 2, args, model_given ? 2 : 1, out);
}

// The checker on the validated input and the model answer in `files`, with
// `answer` as the contestant's file.
void run_checker(const uint8_t* answer, int answer_length, ProgramOutput& out) {
    check_jury_files();
    files.answer.length = 0;
    files.answer.add(answer, answer_length);
    run_and_judge_checker(files, out);
}

void run_checkers() {
    const TaskFinding& found = run_case.finding;
    if (task.takes_model && !model_given) {
        // The checker needs a model answer: one that fits the search where
        // it ran.
        files.model.length = 0;
        const bool exists = found.decided ? found.exists : (choice & 1) != 0;
        files.model.add(exists ? task.exists_lines[0] : impossible_line);
    }
    bool says_exists = true, holds_more = false;
    if (task.takes_model) read_model_view(files.model.data, files.model.length, says_exists, holds_more);
    run_checker(nullptr, 0, checker_run);
    if (task.takes_model) {
        // A copy, as the answer's table is refilled.
        static Bytes model;
        model.length = 0;
        model.add(files.model.data, files.model.length);
        run_checker(model.data, model.length, checker_run);
        // "EI SAA" alone, or a whole answer that the validator judged.
        if (!says_exists || holds_more) require_accepted(checker_run, "the model answer that the validator accepted");
    }
    if (found.exists && says_exists) {
        run_checker(witness.data, witness.length, checker_run);
        require_accepted(checker_run, "the oracle's witness");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    split(data, static_cast<int>(size));
    witness.length = 0;
    run_case.input = files.input.data;
    run_case.input_length = files.input.length;
    run_case.finding = task.find(files.input.data, files.input.length, witness);
    run_case.model_given = model_given;
    run_case.model_says_exists = run_case.model_holds_more = false;
    if (model_given)
        read_model_view(files.model.data, files.model.length, run_case.model_says_exists, run_case.model_holds_more);
    run_validator(validator_run);
    if (judge_validator(run_case, oracle_model_name, validator_run) == ValidatorEnd::accepted) run_checkers();
    // Now and then the validator on the same input again, after the
    // checker's runs: a run that differs shows state that no reset reached.
    if (repeat_due()) {
        first_validator_run = validator_run;
        run_validator(validator_run);
        require_same_run(first_validator_run, validator_run, "the validator on the same input");
    }
    return 0;
}
