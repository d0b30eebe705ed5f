// Included first in every source of a checker that is fuzzed in-process:
// the program's variables land in sections of their own, so that the
// harness can put them back as a fresh process has them before every run.
#pragma once
#pragma clang section bss = "program_bss" data = "program_data"
