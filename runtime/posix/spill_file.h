// The temporary files behind a pipe's look-ahead: where the compact spill
// puts what its table cannot take, or the whole spill when no compact one
// is free.
#pragma once
#include "compact_spill.h"

// An unnamed temporary file for reading and writing, gone when closed: a
// descriptor, or -1 with errno.
int anonymous_file();

// The compact spill's way to such a file.
extern const SpillFile spill_file;
