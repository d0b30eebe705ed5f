// The validator's own texts, as bytes of the console's code page: 0x81
// u-umlaut, 0xE4 o-tilde. Literals are split after each escape.
#pragma once
#include "judging.h"
#include "test_overview.h"

namespace pathvalid {

inline constexpr auto usage_roles = joined(" [", overview_option, " ", overview_role, "] ", input_role);
// "punkt K on samas kohas kui punkt J": point K is where point J is.
inline constexpr char same_place_start[] = "punkt ";
inline constexpr char same_place_middle[] = " on samas kohas kui punkt ";
inline constexpr char one_line[] = "k\xE4" "ik punktid on \x81" "hel sirgel";

} // namespace pathvalid
