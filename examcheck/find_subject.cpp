// Exact name lookup: case and blanks count, and the first of equal names wins.
#include "subjects.h"

namespace examcheck {

int16_t find_subject(const Text& name) {
    const int16_t n = subject_count;
    for (int16_t i = 1; i <= n; i++) {
        if (same_text(subjects[i].name, name)) return i;
    }
    return -1;
}

} // namespace examcheck
