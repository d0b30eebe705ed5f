// The validator's own texts, as bytes of the console's code page: 0x81
// u-umlaut, 0x84 a-umlaut, 0xE4 o-tilde. Literals are split after each
// escape.
#pragma once
#include "judging.h"
#include "test_overview.h"

namespace examvalid {

inline constexpr auto usage_roles =
    joined(" [", overview_option, " ", overview_role, "] ", input_role, " [", model_role, "]");
// The name of subject i against that of subject j: "aine nimi on sama mis
// j. ainel", "... erineb j. aine nimest ainult t\x81hikute poolest".
inline constexpr char same_name_start[] = "aine nimi on sama mis ";
inline constexpr char same_name_end[] = ". ainel";
inline constexpr char blanks_only_start[] = "aine nimi erineb ";
inline constexpr char blanks_only_end[] = ". aine nimest ainult t\x81" "hikute poolest";
inline constexpr char double_blank[] = "aine nimes on kaks t\x81" "hikut j\x84" "rjest";
inline constexpr char impossible_name[] = "aine nimi ei tohi olla EI SAA";
// The model answer's first line against the subjects.
inline constexpr char plan_exists_text[] = "plaan on olemas, aga n\x84" "idisvastus on EI SAA";
inline constexpr char no_plan_text[] = "oodati EI SAA, sest \x81" "htegi plaani ei ole";

} // namespace examvalid
