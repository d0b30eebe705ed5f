// The validator's own texts, as bytes of the console's code page: 0x84
// a-umlaut, 0xE4 o-tilde. Literals are split after each escape.
#pragma once

namespace examvalid {

inline constexpr char usage_roles[] = " sisendfail [n\x84" "idisfail]";
inline constexpr char subject_count_name[] = "ainete arv";
inline constexpr char name_name[] = "aine nimi";
inline constexpr char study_time_name[] = "\xE4" "ppimise aeg";
inline constexpr char day_count_name[] = "eksamip\x84" "evade arv";
inline constexpr char day_name[] = "eksamip\x84" "ev";
// The name of subject i repeats that of subject j: "aine nimi on sama mis j. ainel"
inline constexpr char same_name_start[] = "aine nimi on sama mis ";
inline constexpr char same_name_end[] = ". ainel";
// The model answer's first line against the subjects.
inline constexpr char plan_exists_text[] = "plaan on olemas, aga n\x84" "idisvastus on EI SAA";
inline constexpr char no_plan_text[] = "oodati EI SAA, sest \x81" "htegi plaani ei ole";

} // namespace examvalid
