// The checkers' message texts that the pictures look for, byte for byte as
// the checkers write them (code page 850: 0x84 a-umlaut, 0xE4 o-tilde).
// Literals are split after each escape so that a following letter is never
// taken as a hex digit. A checker whose texts drift from these fails the
// agreement test of checkview.
#pragma once

inline constexpr char accepted_text[] = "Korras";
inline constexpr char impossible_text[] = "EI SAA";

namespace path_texts {
inline constexpr char crossing_start[] = "L\xE4" "igud ";
inline constexpr char crossing_between[] = " ja ";
inline constexpr char crossing_end[] = " l\xE4" "ikuvad";
inline constexpr char repeated_point[] = "Korduvalt l\x84" "bitud punkt ";
inline constexpr char bad_point_number[] = "Lubamatu punkti number ";
inline constexpr char premature_end[] = "Enneaegne faili l\xE4" "pp";
inline constexpr char read_fault[] = "Viga faili lugemisel";
} // namespace path_texts

namespace exam_texts {
inline constexpr char unknown_subject[] = "Tundmatu aine ";
inline constexpr char repeated_exam[] = "Korduv eksam aines ";
inline constexpr char unknown_day[] = "Tundmatu eksamip\x84" "ev ";
inline constexpr char unknown_day_subject[] = " aines ";
inline constexpr char short_study[] = "Ebapiisav \xE4" "ppimise aeg aines ";
inline constexpr char wrong_answer[] = "Vale vastus ";
} // namespace exam_texts

namespace cell_texts {
inline constexpr char bad_count[] = "Lubamatu k\x84" "ikude arv ";
inline constexpr char bad_move[] = "Lubamatu k\x84" "ik ";
inline constexpr char repeated_move[] = "Korduv k\x84" "ik ";
inline constexpr char wrong_value[] = "Vale v\x84\x84" "rtus ";
inline constexpr char at_position[] = " positsioonis ";
inline constexpr char should_be[] = ", peaks olema ";
inline constexpr char wrong_answer[] = "Vale vastus ";
} // namespace cell_texts
