// The floating-point settings that every program starts with: extended
// precision, rounding to nearest; invalid operations, division by zero and
// overflow raise faults, while denormal operands, underflow and inexact
// results are masked and give their default results.
#pragma once

// Resets the floating-point unit, clears its pending exceptions and loads
// the start-up settings. Makes no call to the operating system, so that the
// fault handler of any platform may call it after a floating-point fault.
void reset_fpu();
