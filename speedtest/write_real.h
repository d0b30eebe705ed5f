// Writes a real number to standard output in fixed notation.
#pragma once

// An optional minus sign, the integer part without leading zeros, a point
// and `decimals` digits (no point when there are none), padded on the left
// with blanks to `width`. The magnitude is rounded halves upward to the last
// digit shown; a negative value keeps its sign even when it rounds to zero.
void write_real(long double value, int width, int decimals);
