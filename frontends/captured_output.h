// The bytes a checker writes while a front end runs it, kept in a fixed
// table instead of reaching standard output.
#pragma once
#include <cstdint>

// Keeps the bytes. Past the table's room the first part and the last part
// of the output stay, and the lines between them are counted.
void capture_bytes(const uint8_t* bytes, int size);

// One line of the kept output, without its line end (CR LF or LF).
struct Line {
    const uint8_t* bytes;
    int length;
};

// Called once the checker has ended: puts the kept bytes in order, with a
// note line in place of the lines left out.
void settle_capture();

// Steps through the settled lines: *position starts at 0; false after the
// last line. A last line without a line end counts as a line.
bool next_line(int* position, Line* line);

// Where the last line starts; next_line from there gives it. The size of
// the settled bytes when there is no line at all.
int last_line_start();
