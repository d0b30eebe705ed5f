// Code page 850, the console code page of the kit's messages, as Unicode:
// what a program that hands messages to a UTF-8 reader needs. Every one of
// the 256 bytes has its character, so no byte of a jury's file is lost.
#pragma once
#include <cstdint>

// The Unicode code point of each byte. Bytes 0 to 127 are ASCII, control
// characters included.
extern const uint16_t code_page_850[256];

// Writes the UTF-8 form of a character of the Basic Multilingual Plane to
// `out` (room for 3 bytes) and returns its length, 1 to 3.
int utf8_of_code_point(uint16_t point, uint8_t* out);

// Writes the UTF-8 form of `byte` to `out` (room for 3 bytes) and returns
// its length, 1 to 3.
int utf8_of_code_page_850(uint8_t byte, uint8_t* out);
