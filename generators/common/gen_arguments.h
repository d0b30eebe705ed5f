// A generator's command line: GENERATOR FAMILY SEED [SIZE...].
#pragma once
#include <cstdint>

namespace gen_arguments {

constexpr int family_argument = 1;
constexpr int seed_argument = 2;
constexpr int first_size_argument = 3;

// Whether the family named on the command line is `name`.
bool family_is(const char* name);

// Reads argument `index` as a plain decimal number from `low` to `high`
// (0 .. 10^18 - 1 at most): `fallback` where the command line ends before
// it; anything else refuses the command line.
int64_t number_argument(int index, int64_t low, int64_t high, int64_t fallback);

// Refuses more than `count` arguments.
void require_at_most(int count, const char* usage);

// "Kasutamine: ", the program's path, " ", `usage` (its families and
// sizes), then exit code 1. The usage line goes to standard output, as the
// kit's programs write it, and its line ends in CR LF as theirs do.
[[noreturn]] void refuse_command_line(const char* usage);

// Where the file's lines all went out: exit code 0; a write that failed ends
// with the runtime-error report.
[[noreturn]] void finish_file();

} // namespace gen_arguments
