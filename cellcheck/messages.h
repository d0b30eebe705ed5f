// The program's own message texts, as bytes of the console's code page:
// 0x84 a-umlaut. Literals are split after each escape so that a following
// letter is never taken as a hex digit. The texts every checker shares are
// in judging.h, should_be among them.
#pragma once
#include "judging.h"

namespace cellcheck {

inline constexpr auto usage_roles = joined(" ", input_role, " ", model_role, " ", output_role);
inline constexpr char bad_count[] = "Lubamatu k\x84" "ikude arv ";
inline constexpr char wrong_count[] = "Vale k\x84" "ikude arv ";
inline constexpr char bad_move[] = "Lubamatu k\x84" "ik ";
inline constexpr char repeated_move[] = "Korduv k\x84" "ik ";
inline constexpr char wrong_value[] = "Vale v\x84\x84" "rtus ";
inline constexpr char at_position[] = " positsioonis ";

} // namespace cellcheck
