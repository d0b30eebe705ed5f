// The exam schedule task for its validator's target: a file is valid when it
// holds 1 to 10 subjects in the exact layout (the count's line, then per
// subject its name line, its study time's line, and the line of its day
// count and days) with names that an answer can tell apart. A plan takes the
// subjects in some order, each on one of its days later than the previous
// exam's day (1 before the first) plus its study time; the search tries the
// orders, each exam on its earliest day, since an earlier exam never leaves
// the next fewer days. Over 8 subjects it gives up a set of taken subjects
// after an earlier failure from it with as early a last exam.
#include <climits>
#include <cstring>

#include "exact_layout.h"
#include "examcheck.h"
#include "examvalid.h"
#include "validator_task.h"

namespace {

constexpr int max_subjects = 10;
constexpr int max_days = 10;

struct Subject {
    const uint8_t* name;
    int name_length;
    int32_t study_time;
    int day_count;
    int32_t days[max_days];
};

int count;
Subject subjects[max_subjects];

bool read_subjects(const uint8_t* input, int length) {
    ExactLayout file(input, length);
    count = file.number(examcheck::subject_count_read);
    file.end_of_line();
    if (!file.ok || count > max_subjects) return false;
    for (int i = 0; i < count; i++) {
        Subject& s = subjects[i];
        int start = 0;
        file.name(start, s.name_length);
        s.name = input + start;
        s.study_time = file.number(examcheck::study_time_read);
        file.end_of_line();
        s.day_count = file.number(examcheck::day_count_read);
        if (s.day_count > max_days) return false;
        for (int j = 0; j < s.day_count; j++) {
            file.space();
            s.days[j] = file.number(examcheck::day_read);
        }
        file.end_of_line();
    }
    file.end_of_file();
    return file.ok;
}

bool same_bytes(const uint8_t* a, int a_length, const uint8_t* b, int b_length) {
    return a_length == b_length && memcmp(a, b, static_cast<size_t>(a_length)) == 0;
}

bool same_without_blanks(const Subject& a, const Subject& b) {
    int i = 0, j = 0;
    for (;;) {
        while (i < a.name_length && a.name[i] == ' ') i++;
        while (j < b.name_length && b.name[j] == ' ') j++;
        if (i == a.name_length || j == b.name_length) return i == a.name_length && j == b.name_length;
        if (a.name[i] != b.name[j]) return false;
        i++;
        j++;
    }
}

// No name "EI SAA", none with two blanks in a row, no two alike, even when
// their blanks are left out.
bool names_apart() {
    for (int i = 0; i < count; i++) {
        const Subject& s = subjects[i];
        if (same_bytes(s.name, s.name_length, reinterpret_cast<const uint8_t*>("EI SAA"), 6)) return false;
        for (int k = 1; k < s.name_length; k++)
            if (s.name[k] == ' ' && s.name[k - 1] == ' ') return false;
        for (int j = 0; j < i; j++)
            if (same_without_blanks(s, subjects[j])) return false;
    }
    return true;
}

bool taken[max_subjects];
int plan_subject[max_subjects];
int32_t plan_day[max_subjects];
bool with_memo;
// failed_after[set]: the earliest last exam from which the set's subjects
// taken were followed by no full plan.
int32_t failed_after[1 << max_subjects];

bool plan_from(int placed, unsigned taken_set, int32_t last_day) {
    if (placed == count) return true;
    if (with_memo && failed_after[taken_set] <= last_day) return false;
    for (int i = 0; i < count; i++) {
        if (taken[i]) continue;
        const Subject& s = subjects[i];
        int32_t day = INT32_MAX;
        for (int j = 0; j < s.day_count; j++)
            if (s.days[j] > last_day + s.study_time && s.days[j] < day) day = s.days[j];
        if (day == INT32_MAX) continue;
        taken[i] = true;
        plan_subject[placed] = i;
        plan_day[placed] = day;
        if (plan_from(placed + 1, taken_set | 1u << i, day)) return true;
        taken[i] = false;
    }
    if (with_memo) failed_after[taken_set] = last_day;
    return false;
}

TaskFinding find(const uint8_t* input, int length, Bytes& witness) {
    if (!read_subjects(input, length) || !names_apart()) return {false, false, false};
    with_memo = count > 8;
    for (int i = 0; i < count; i++) taken[i] = false;
    for (int s = 0; s < 1 << count; s++) failed_after[s] = INT32_MAX;
    const bool exists = plan_from(0, 0, 1);
    if (exists) {
        for (int k = 0; k < count; k++) {
            const Subject& s = subjects[plan_subject[k]];
            witness.add(s.name, s.name_length);
            witness.add("\r\n");
            witness.add_int(plan_day[k]);
            witness.add("\r\n");
        }
    }
    return {true, true, exists};
}

const char* const own_refusals[] = {
    "aine nimi on sama mis \1. ainel",
    "aine nimi erineb \1. aine nimest ainult t\x81" "hikute poolest",
    "aine nimes on kaks t\x81" "hikut j\x84" "rjest",
    "aine nimi ei tohi olla EI SAA",
};

const char* const exists_lines[] = {"Algebra\r\n", "A\n", "EI SAA \r\n", "ei saa\r\n", ""};

} // namespace

const ValidatorTask validator_task = {
    examvalid::run,
    true,
    own_refusals, sizeof own_refusals / sizeof *own_refusals,
    "plaan on olemas, aga n\x84" "idisvastus on EI SAA",
    "oodati EI SAA, sest \x81" "htegi plaani ei ole",
    exists_lines, sizeof exists_lines / sizeof *exists_lines,
    find,
};
