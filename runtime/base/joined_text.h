// A text joined from others when the program is compiled, so that each
// word of the kit's messages is written once and the lines made of them
// stay plain NUL-terminated texts.
#pragma once
#include <cstddef>

template <size_t size>
struct JoinedText {
    char bytes[size];
    constexpr operator const char*() const { return bytes; }
};

// The parts one after another, NUL-terminated.
template <size_t... sizes>
constexpr JoinedText<(sizes + ... + 0) - sizeof...(sizes) + 1> joined(const char (&... parts)[sizes]) {
    JoinedText<(sizes + ... + 0) - sizeof...(sizes) + 1> text{};
    const char* const list[] = {parts...};
    size_t at = 0;
    for (const char* part : list)
        for (size_t k = 0; part[k] != 0; ++k) text.bytes[at++] = part[k];
    text.bytes[at] = 0;
    return text;
}
