// The validator's own texts, as bytes of the console's code page: 0x81
// u-umlaut, 0xE4 o-tilde. Literals are split after each escape.
#pragma once

namespace pathvalid {

inline constexpr char usage_roles[] = " sisendfail";
inline constexpr char point_count_name[] = "punktide arv";
inline constexpr char x_name[] = "x-koordinaat";
inline constexpr char y_name[] = "y-koordinaat";
// Two points make a path that runs back along its own edge.
inline constexpr char two_points[] = "kahest punktist ei saa kinnist murdjoont";
inline constexpr char same_place_start[] = "punkt ";
inline constexpr char same_place_middle[] = " on samas kohas kui punkt ";
inline constexpr char one_line[] = "k\xE4" "ik punktid on \x81" "hel sirgel";

} // namespace pathvalid
