// Texts: byte strings of at most 255 bytes, as file names, arguments,
// lines and tokens are kept everywhere in the kit.
#pragma once
#include <cstdint>

constexpr int max_text_length = 255;

struct Text {
    uint8_t length;
    uint8_t bytes[max_text_length];
};

// Builds a text from a NUL-terminated string, cut to 255 bytes.
Text text_from(const char* s);

// True when both texts have the same length and the same bytes.
bool same_text(const Text& a, const Text& b);
