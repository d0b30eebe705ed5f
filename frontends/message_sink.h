// Writes messages to a grading system: the kit's code page 850 turned into
// UTF-8, each line ended by LF alone, through a buffer of its own.
#pragma once
#include <cstdint>
#include "captured_output.h"
#include "platform.h"

// What a reader takes. Every byte has its character in code page 850; a
// character that the reader refuses becomes U+FFFD, one for each byte, or
// for testlib's readers the printable byte testlib_printable.
enum class Charset : uint8_t {
    utf8,    // every character: the front ends' own fixed texts
    text,    // a text a person reads: no control character but TAB
    cms,     // no control character, nothing from U+007F to U+00BF
    testlib, // testlib's messages: no control character, TAB neither
    xml,     // testlib's XML text: as testlib, and & < > " ' escaped
};

// What stands for a refused character, and for a line break, in testlib's
// messages: one byte, so that the text stays on one line and shows that
// something was there.
constexpr uint8_t testlib_printable = '?';

struct Sink {
    PlatformHandle handle;
    uint16_t status; // the first failed write, or 0
    int used;
    uint8_t buffer[4096];
};

void sink_start(Sink* sink, PlatformHandle handle);
// Bytes of the kit's code page, converted.
void sink_bytes(Sink* sink, const uint8_t* bytes, int size, Charset charset);
// A NUL-terminated text of the kit's code page, converted.
void sink_text(Sink* sink, const char* text, Charset charset);
// A converted line and LF.
void sink_line(Sink* sink, const Line& line, Charset charset);
// LF alone.
void sink_end_line(Sink* sink);
// Hands over what is buffered; the first fault of any write, or 0.
uint16_t sink_finish(Sink* sink);
