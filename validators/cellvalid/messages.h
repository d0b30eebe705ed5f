// The validator's own texts, as bytes of the console's code page: 0x84
// a-umlaut, 0xE4 o-tilde. Literals are split after each escape.
#pragma once

namespace cellvalid {

inline constexpr char usage_roles[] = " sisendfail [n\x84" "idisfail]";
inline constexpr char row_count_name[] = "ridade arv";
inline constexpr char column_count_name[] = "veergude arv";
inline constexpr char value_name[] = "lahtri v\x84" "\x84" "rtus";
// "oodati EI SAA, sest lahtri R C väärtus V ei ole vahemikus 0 kuni D"
inline constexpr char cell_start[] = "oodati EI SAA, sest lahtri ";
inline constexpr char cell_value[] = " v\x84" "\x84" "rtus ";
inline constexpr char cell_range[] = " ei ole vahemikus 0 kuni ";
// "oodati EI SAA, sest väärtuste summa on S, aga peaks olema T"
inline constexpr char sum_start[] = "oodati EI SAA, sest v\x84" "\x84" "rtuste summa on ";

} // namespace cellvalid
