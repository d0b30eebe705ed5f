/*
 * Turns the output of a validator's run into one ValidatorEnd, and aborts the process when the
 * text, the exit code or the end itself contradicts the oracle's finding. judge_validator works in
 * two stages: it first recognises the line by its prefix and checks the rest against the known
 * texts, then it tests the end against a mask of the ends allowed for the case. The two model
 * flags that it relies on have the meaning that read_model_view gives them, so that call comes
 * first when there is a model answer. The texts come from the tables here, from validator_task and
 * from oracle_program.
 */
#include "validator_oracle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "line_patterns.h"
#include "reader_model.h"

namespace {

// The refusals of the runtime's jury reads, after "Viga sisendfaili L.
// real: ", in the console's code page (0x81 u-umlaut, 0x84 a-umlaut, 0xE4
// o-tilde); '\2' stands for the quantity's name and the token as written.
const char* const read_refusals[] = {
    "faili l\xE4" "pp, puudub \2",
    "\2 puudub, selle asemel on t\x81" "hik",
    "\2 puudub, selle asemel on tabulaator",
    "\2 puudub, selle asemel on rea l\xE4" "pp",
    "\2 ei ole t\x84" "isarv",
    "\2 on kirjutatud lubamatul kujul: \2",
    "\2 peab olema vahemikus \1 kuni \1, aga on \2",
    "oodati t\x81" "hikut",
    "oodati rea l\xE4" "ppu",
    "oodati rea l\xE4" "ppu, aga fail l\xE4" "peb",
    "rea l\xE4" "pp peab olema LF, aga on CR LF",
    "rea l\xE4" "pp peab olema CR LF, aga on LF",
    "oodati faili l\xE4" "ppu",
    "\2 on t\x81" "hi",
    "\2 on \x81" "le 255 m\x84" "rgi pikk",
    "\2 sisaldab juhtm\x84" "rki",
    "\2 algab v\xE4" "i l\xE4" "peb t\x81" "hikuga",
};

const char input_prefix[] = "Viga sisendfaili ";
const char line_suffix[] = ". real: ";
const char first_line_prefix[] = "Viga n\x84" "idisfaili 1. real: ";
const char whole_prefix[] = "Viga n\x84" "idisfailis: ";

// Indexed by the value of ValidatorEnd, so the order must stay that of the enum: whole_refused is
// 3 and gives the fourth name.
const char* const end_names[] = {"accepted", "input refused", "first line refused", "whole answer refused"};

// Being noreturn, it lets judge_validator go on after a failed check without a return of its own;
// run_case is null where no validator case exists, as in require_accepted.
[[noreturn]] void fail(const char* what, const ValidatorCase* run_case, const ProgramOutput& run) {
    fprintf(stderr, "oracle: %s\n", what);
    if (run_case != nullptr)
        fprintf(stderr, "oracle: input valid %d, decided %d, exists %d; model given %d, says exists %d, holds more %d\n",
                run_case->finding.valid, run_case->finding.decided, run_case->finding.exists,
                run_case->model_given, run_case->model_says_exists, run_case->model_holds_more);
    fprintf(stderr, "oracle: end kind %d, code %d; output was:\n", static_cast<int>(run.end.kind), run.end.code);
    // Written by length, not as a C string, so that a zero byte in the output does not cut the
    // report short.
    fwrite(run.bytes, 1, static_cast<size_t>(run.length), stderr);
    fprintf(stderr, "\n");
    abort();
}

bool starts_with(const uint8_t* line, int length, const char* prefix) {
    const int n = static_cast<int>(strlen(prefix));
    return length >= n && memcmp(line, prefix, static_cast<size_t>(n)) == 0;
}

bool is_text(const uint8_t* line, int length, const char* text) {
    // The lengths are compared first, so memcmp never reads past a line shorter than the text.
    return length == static_cast<int>(strlen(text)) && memcmp(line, text, static_cast<size_t>(length)) == 0;
}

int line_count(const uint8_t* bytes, int length) {
    // One more than the number of LFs, so a refusal may name the empty line after the last LF: "3
    // 4" LF counts as 2 lines.
    int lines = 1;
    for (int k = 0; k < length; k++) lines += bytes[k] == 10;
    return lines;
}

// "L. real: " and a refusal of the reads or of the validator's own, with L
// a line of the file.
bool is_input_refusal(const uint8_t* rest, int length, const ValidatorCase& run_case) {
    // At most 12 digits are taken, which an int64_t holds without overflow; a longer number fails
    // at the suffix, where a digit stands instead of the point.
    int64_t line = 0;
    int at = 0;
    while (at < length && at < 12 && rest[at] >= '0' && rest[at] <= '9') line = line * 10 + (rest[at++] - '0');
    // A number must be present and have no leading zero; a lone "0" passes here and falls to the
    // range check below.
    if (at == 0 || (at > 1 && rest[0] == '0')) return false;
    if (line < 1 || line > line_count(run_case.input, run_case.input_length)) return false;
    if (!starts_with(rest + at, length - at, line_suffix)) return false;
    const uint8_t* tail = rest + at + strlen(line_suffix);
    const int tail_length = length - at - static_cast<int>(strlen(line_suffix));
    const ValidatorTask& task = validator_task;
    return line_matches_any(read_refusals, sizeof read_refusals / sizeof *read_refusals, tail, tail_length, "") ||
           line_matches_any(task.own_refusals, task.own_refusal_count, tail, tail_length, "");
}

// One of the checker's verdicts other than "Korras", or one of its warnings,
// on the model answer judged as the contestant's file.
bool is_checker_line(const uint8_t* line, int length, const char* model_name) {
    const OracleProgram& p = oracle_program;
    // "Korras" is skipped because a refusal that quotes the accepting verdict would contradict
    // itself.
    for (int i = 0; i < p.verdict_count; i++)
        if (strcmp(p.verdicts[i], "Korras") != 0 && line_matches(p.verdicts[i], line, length, model_name))
            return true;
    return line_matches_any(p.warnings, p.warning_count, line, length, model_name);
}

} // namespace

void read_model_view(const uint8_t* model, int length, bool& says_exists, bool& holds_more) {
    // Static because the model carries a 64 KB sink, large for a stack frame; status and the
    // look-ahead flag are therefore cleared on every call, or an earlier file's error would stay.
    static ReaderModel reader;
    reader.data = model;
    reader.length = length;
    reader.status = 0;
    reader.consuming_look_ahead = false;
    reader.open_data();
    const ModelText first = reader.read_text(255);
    // Leaves the first line before looking for more, so that holds_more depends only on what
    // follows it.
    reader.skip_line();
    holds_more = !reader.seek_eof();
    // Exactly these six bytes deny an answer; "EI SAA" with a blank after it has length 7 and
    // counts as a claim that one exists.
    says_exists = !(first.length == 6 && memcmp(first.bytes, "EI SAA", 6) == 0);
}

ValidatorEnd judge_validator(const ValidatorCase& run_case, const char* model_name, const ProgramOutput& run) {
    // The form: one line with its CR LF, and the exit code of its kind.
    if (run.overflow) fail("more output than one line", &run_case, run);
    if (run.end.kind != EndKind::stopped) fail("the validator did not end by a stop", &run_case, run);
    if (run.end.code != 0 && run.end.code != 1) fail("exit code other than 0 or 1", &run_case, run);
    // The length without CR LF; it is negative for fewer than two bytes, and the test below checks
    // that before it indexes.
    const int length = run.length - 2;
    if (length < 0 || run.bytes[length] != 13 || run.bytes[length + 1] != 10)
        fail("output is not one line ended by CR LF", &run_case, run);
    const uint8_t* line = run.bytes;
    for (int k = 0; k < length; k++)
        if (line[k] == 10 || line[k] == 13) fail("output is more than one line", &run_case, run);
    // Set in every branch that goes on, since the others end in fail. The three prefixes exclude
    // one another, so their order does not matter: the last two part at the blank or "s" after
    // "faili".
    ValidatorEnd end;
    const ValidatorTask& task = validator_task;
    if (run.end.code == 0) {
        if (!is_text(line, length, "Korras")) fail("exit code 0 without \"Korras\"", &run_case, run);
        end = ValidatorEnd::accepted;
    } else if (starts_with(line, length, input_prefix)) {
        const int n = static_cast<int>(strlen(input_prefix));
        if (!is_input_refusal(line + n, length - n, run_case)) fail("no refusal of the input's", &run_case, run);
        end = ValidatorEnd::input_refused;
    } else if (starts_with(line, length, first_line_prefix)) {
        const int n = static_cast<int>(strlen(first_line_prefix));
        // It names the outcome that the first line did not.
        const char* why = run_case.model_says_exists ? task.why_none : task.why_exists;
        if (!run_case.model_given || !is_text(line + n, length - n, why))
            fail("a refusal of the model's first line that does not fit it", &run_case, run);
        end = ValidatorEnd::first_line_refused;
    } else if (starts_with(line, length, whole_prefix)) {
        const int n = static_cast<int>(strlen(whole_prefix));
        if (!run_case.model_given || !is_checker_line(line + n, length - n, model_name))
            fail("a refusal of the model answer that is no line of the checker's", &run_case, run);
        end = ValidatorEnd::whole_refused;
    } else {
        fail("exit code 1 without a refusal", &run_case, run);
    }

    // The ends that the oracle allows: a file that departs from the task is
    // refused, and nothing else is; then the model's first line against the
    // search; then a model answer of more than its first line may be refused
    // by the checker's judging.
    unsigned allowed;
    // The bits are 1 accepted, 2 input refused, 4 first line refused and 8 whole refused. An
    // invalid file allows 2 alone, model or not. With a decided search, a wrong first line allows
    // only 4, and a right one 1, or 9 if the model holds more. Undecided, the mask is 5, or 13
    // with more lines.
    const TaskFinding& f = run_case.finding;
    const auto bit = [](ValidatorEnd e) { return 1u << static_cast<int>(e); };
    if (!f.valid) {
        allowed = bit(ValidatorEnd::input_refused);
    } else if (!run_case.model_given) {
        allowed = bit(ValidatorEnd::accepted);
    } else {
        allowed = 0;
        // Without a decided search f.exists means nothing; both conditions below test f.decided
        // first, so this value then has no effect.
        const bool right = run_case.model_says_exists == f.exists;
        if (!f.decided || !right) allowed |= bit(ValidatorEnd::first_line_refused);
        if (!f.decided || right) {
            allowed |= bit(ValidatorEnd::accepted);
            if (run_case.model_holds_more) allowed |= bit(ValidatorEnd::whole_refused);
        }
    }
    if ((allowed & bit(end)) == 0) {
        char what[160];
        snprintf(what, sizeof what, "the validator's end (%s) is not one that the oracle allows (mask %u)",
                 end_names[static_cast<int>(end)], allowed);
        fail(what, &run_case, run);
    }
    return end;
}

void require_accepted(const ProgramOutput& run, const char* what) {
    // The whole output is compared, CR LF included, so a warning line beside "Korras" fails as
    // well.
    if (run.end.kind == EndKind::stopped && run.end.code == 0 && is_text(run.bytes, run.length, "Korras\r\n")) return;
    char message[200];
    snprintf(message, sizeof message, "the checker did not accept %s", what);
    fail(message, nullptr, run);
}
