// The validators' own message texts, as bytes of the console's code page:
// 0x81 u-umlaut, 0x84 a-umlaut, 0x94 o-umlaut, 0xE4 o-tilde. Literals are
// split after each escape so that a following letter is never taken as a
// hex digit. A refusal reads "Viga sisendfaili L. real: " (fault in the
// input file, line L) and what was wrong there.
#pragma once

namespace jury_file {

inline constexpr char input_fault_start[] = "Viga sisendfaili ";
inline constexpr char model_fault_start[] = "Viga n\x84" "idisfaili ";
inline constexpr char at_line[] = ". real: ";

// After the name of what was to be read.
inline constexpr char missing_start[] = "faili l\xE4" "pp, puudub ";      // the file ends, ... is missing
inline constexpr char not_a_number[] = " ei ole t\x84" "isarv";            // is not an integer
inline constexpr char too_long[] = " on \x81" "le 255 m\x84" "rgi pikk"; // is longer than 255 characters
inline constexpr char must_be_from[] = " peab olema vahemikus ";         // must be in the range
inline constexpr char range_to[] = " kuni ";
inline constexpr char but_is[] = ", aga on ";

} // namespace jury_file
