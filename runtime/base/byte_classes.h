// The bytes that separate what the reader reads, looked up in one table.
#pragma once
#include <cstdint>

// A byte outside both classes has 0.
enum ByteClass : uint8_t {
    line_blank_byte = 1, // TAB, space: passed over within a line
    line_end_byte = 2,   // LF, CR
};

struct ByteClasses {
    uint8_t of[256];
};

constexpr ByteClasses make_byte_classes() {
    ByteClasses classes{};
    classes.of[9] = classes.of[32] = line_blank_byte;
    classes.of[10] = classes.of[13] = line_end_byte;
    return classes;
}

inline constexpr ByteClasses byte_classes = make_byte_classes();

// TAB, LF, CR and space end a number token.
inline bool is_token_blank(uint8_t byte) { return (byte_classes.of[byte] & (line_blank_byte | line_end_byte)) != 0; }

inline bool is_line_blank(uint8_t byte) { return byte_classes.of[byte] == line_blank_byte; }

inline bool is_line_end(uint8_t byte) { return byte_classes.of[byte] == line_end_byte; }

constexpr uint8_t end_marker = 26; // Ctrl-Z
