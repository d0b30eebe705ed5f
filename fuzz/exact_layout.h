// The oracle's own reading of a task file held to the kit's exact layout,
// written apart from the runtime's jury reads: numbers in plain form (0, or
// an optional "-" and digits without a leading zero) within the task's
// range, one space between two numbers of a line, every line ended by LF or
// every line by CR LF, nothing after the last line's end; a name is a whole
// line of 1 to 255 bytes without a control byte (below 32, or 127) and
// without a blank at either end. The first departure clears `ok`, and every
// later read then gives 0 and does nothing.
#pragma once
#include <cstdint>

#include "jury_reads.h"

struct ExactLayout {
    const uint8_t* data;
    int length;
    int at = 0;
    int line_end = 0; // the file's line end once seen: 1 LF, 2 CR LF
    bool ok = true;

    ExactLayout(const uint8_t* bytes, int count) : data(bytes), length(count) {}

    // A number within the quantity's range.
    int32_t number(const Quantity& quantity);
    void space();
    void end_of_line();
    // A name line with its line end; its bytes are data[start, start + length).
    void name(int& start, int& name_length);
    // The end of the file.
    void end_of_file();
};
