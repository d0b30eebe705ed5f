// The program's own message texts, as bytes of the console's code page:
// 0x84 a-umlaut, 0x94 o-umlaut, 0xE4 o-tilde, 0x81 u-umlaut. Literals are
// split after each escape so that a following letter is never taken as a
// hex digit. The texts every checker shares are in judging.h.
#pragma once
#include "judging.h"

namespace pathcheck {

inline constexpr auto usage_roles = joined(" ", input_role, " ", output_role);
inline constexpr char premature_end[] = "Enneaegne faili l\xE4" "pp";
inline constexpr char read_fault[] = "Viga faili lugemisel";
inline constexpr char bad_point_number[] = "Lubamatu punkti number ";
inline constexpr char repeated_point[] = "Korduvalt l\x84" "bitud punkt ";
inline constexpr char crossing_start[] = "L\xE4" "igud ";
inline constexpr char crossing_between[] = " ja ";
inline constexpr char crossing_end[] = " l\xE4" "ikuvad";

} // namespace pathcheck
