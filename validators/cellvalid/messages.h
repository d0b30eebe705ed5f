// The validator's own texts, as bytes of the console's code page: 0x81
// u-umlaut, 0x84 a-umlaut. Literals are split after each escape.
#pragma once
#include "judging.h"
#include "test_overview.h"

namespace cellvalid {

inline constexpr auto usage_roles =
    joined(" [", overview_option, " ", overview_role, "] ", input_role, " [", model_role, "]");
// The model answer's first line against the grid.
inline constexpr char order_exists_text[] = "j\x84" "rjekord on olemas, aga n\x84" "idisvastus on EI SAA";
inline constexpr char no_order_text[] = "oodati EI SAA, sest \x81" "htegi j\x84" "rjekorda ei ole";

} // namespace cellvalid
