// The picture's bytes: a small buffer in front of standard output, and the
// escaping that makes any byte of a checker's line safe inside XML.
#pragma once
#include <cstdint>

#include "text.h"

// Markup, as is: the caller writes only ASCII here.
void svg_put(const char* markup);
void svg_put_int(int32_t value);
// A length in tenths: 123 is written "12.3".
void svg_put_tenths(int32_t tenths);
// A pixel position with one decimal.
void svg_put_px(double value);

// Bytes of the kit's code page as UTF-8 character data, escaped for XML;
// control bytes become the Unicode pictures of control characters (U+2400
// and on), since XML cannot carry them.
void svg_put_cp850(const uint8_t* bytes, int length);
void svg_put_cp850(const Text& text);
void svg_put_cp850(const char* text); // NUL-terminated

// Hands everything to standard output; false when it was not all taken.
bool svg_flush();
