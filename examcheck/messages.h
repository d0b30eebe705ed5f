// The program's own message texts, as bytes of the console's code page:
// 0x84 a-umlaut, 0xE4 o-tilde. Literals are split after each escape so that
// a following letter is never taken as a hex digit. The texts every checker
// shares are in judging.h.
#pragma once
#include "judging.h"

namespace examcheck {

inline constexpr auto usage_roles = joined(" ", input_role, " ", model_role, " ", output_role);
inline constexpr char unknown_subject[] = "Tundmatu aine ";
inline constexpr char repeated_exam[] = "Korduv eksam aines ";
inline constexpr char unknown_exam_day_start[] = "Tundmatu eksamip\x84" "ev ";
inline constexpr char unknown_exam_day_end[] = " aines ";
inline constexpr char short_study_time[] = "Ebapiisav \xE4" "ppimise aeg aines ";

} // namespace examcheck
