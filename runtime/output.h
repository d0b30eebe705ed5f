// Standard output through a 256-byte buffer; every completed line is handed
// to the platform at once.
#pragma once
#include <cstdint>
#include "text.h"

void write_text(const Text& text, int width = 0);
void write_text(const char* text, int width = 0); // NUL-terminated, at most 255 bytes
void write_int(int32_t value, int width = 0);
void write_char(uint8_t byte, int width = 0);
void end_line();
// A line end of LF alone, for a file that a program writes in the form that
// needs it (a test generator's input files); the kit's own lines end in CR LF.
void end_line_lf();
void flush_output();
// Drops what is buffered; start-up uses it, so that a host running programs
// one after another starts each with an empty buffer.
void discard_output();
