#include "names.h"

#include "kit_random.h"
#include "subjects.h"

namespace examgen {

namespace {

constexpr char name_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int name_letter_count = sizeof name_letters - 1;

// Whether the names are equal once their blanks are left out.
bool same_without_blanks(const Subject& a, const Subject& b) {
    int i = 0, j = 0;
    for (;;) {
        while (i < a.name_length && a.name[i] == ' ') ++i;
        while (j < b.name_length && b.name[j] == ' ') ++j;
        if (i == a.name_length || j == b.name_length) return i == a.name_length && j == b.name_length;
        if (a.name[i] != b.name[j]) return false;
        ++i;
        ++j;
    }
}

bool is_impossible_answer(const Subject& s) {
    constexpr char answer[] = "EI SAA";
    if (s.name_length != static_cast<int>(sizeof answer - 1)) return false;
    for (int k = 0; k < s.name_length; ++k)
        if (s.name[k] != static_cast<uint8_t>(answer[k])) return false;
    return true;
}

bool name_taken(int index) {
    if (is_impossible_answer(subjects[index])) return true;
    for (int j = 0; j < index; ++j)
        if (same_without_blanks(subjects[j], subjects[index])) return true;
    return false;
}

// Every byte a letter or digit; a blank, about one in six, only between two
// of them.
void draw_name(Subject& s, int length) {
    s.name_length = length;
    for (int k = 0; k < length; ++k) {
        const bool blank = k > 0 && k < length - 1 && s.name[k - 1] != ' ' && kit_random::random_between(0, 5) == 0;
        s.name[k] = blank ? uint8_t{' '} : static_cast<uint8_t>(name_letters[kit_random::random_between(0, name_letter_count - 1)]);
    }
}

} // namespace

// 62 one-byte names are enough for ten subjects, so the draws end.
void make_name(int index, int low, int high) {
    do draw_name(subjects[index], kit_random::random_between(low, high));
    while (name_taken(index));
}

} // namespace examgen
