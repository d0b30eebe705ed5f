// The kit's text shown on a terminal that reads UTF-8: the code-page-850
// bytes become the letters they stand for, as a Windows console shows them.
// Files, pipes and other terminals get the bytes unchanged.
#pragma once
#include <cstdint>

// True when `fd` is a terminal and the locale in the environment (the first
// non-empty of LC_ALL, LC_CTYPE, LANG) names the UTF-8 codeset.
bool is_utf8_terminal(int fd);

// Converts the leading bytes of `bytes` into `out`, whole characters only,
// as many as fit in `room` (at least 3). Returns the length written to
// `out`; *taken tells how many source bytes it holds.
int terminal_text_convert(const uint8_t* bytes, int size, uint8_t* out, int room, int* taken);

// How many source bytes of `bytes` have begun once `written` bytes of their
// converted form are out: a character cut short counts as taken, so that it
// is never sent twice.
int terminal_text_taken(const uint8_t* bytes, int written);
