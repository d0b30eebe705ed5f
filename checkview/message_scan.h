// Reads the values back out of a checker's message line, so that the
// picture marks what the message names.
#pragma once
#include <cstdint>

struct MessageScan {
    const uint8_t* at;
    int left;
};

// The captured line `line` (see captured_run.h).
MessageScan scan_line(int line);

// Takes `text` when the line goes on with exactly these bytes.
bool scan_text(MessageScan& scan, const char* text);
// Takes a decimal number written by the checker: an optional '-' and digits.
bool scan_int(MessageScan& scan, int32_t& value);
// True when nothing is left.
bool scan_done(const MessageScan& scan);

// The first captured line that starts with `text`, or -1.
int find_line(const char* text);
