/*
 * Matches a whole line by recursion: a call takes one pattern byte with the text it stands for,
 * and leaves the rest of both to the next call. An empty pattern therefore fits only an empty
 * rest.
 */
#include "line_patterns.h"

#include <cstring>

// By backtracking over the texts.
bool line_matches(const char* pattern, const uint8_t* line, int length, const char* file_name) {
    if (*pattern == 0) return length == 0;
    switch (*pattern) {
    case '\1': {
        int at = 0;
        if (at < length && line[at] == '-') at++;
        int digits = 0;
        while (at + digits < length && line[at + digits] >= '0' && line[at + digits] <= '9') digits++;
        // The digits are taken as one run and never given back: a pattern of '\1' then "5" does
        // not fit "15", since both digits are gone when the 5 is looked for.
        if (digits == 0 || digits > 10) return false;
        if (digits > 1 && line[at] == '0') return false;
        if (at == 1 && digits == 1 && line[1] == '0') return false; // no "-0"
        return line_matches(pattern + 1, line + at + digits, length - at - digits, file_name);
    }
    case '\2':
        // Tries the shortest text first, the empty one included.
        for (int n = 0; n <= length && n <= 255; n++)
            if (line_matches(pattern + 1, line + n, length - n, file_name)) return true;
        return false;
    case '\3': {
        const int n = static_cast<int>(strlen(file_name));
        return n <= length && memcmp(line, file_name, static_cast<size_t>(n)) == 0 &&
               line_matches(pattern + 1, line + n, length - n, file_name);
    }
    default:
        return length > 0 && static_cast<uint8_t>(*pattern) == line[0] &&
               line_matches(pattern + 1, line + 1, length - 1, file_name);
    }
}

bool line_matches_any(const char* const* patterns, int count, const uint8_t* line, int length,
                      const char* file_name) {
    for (int i = 0; i < count; i++)
        if (line_matches(patterns[i], line, length, file_name)) return true;
    return false;
}
