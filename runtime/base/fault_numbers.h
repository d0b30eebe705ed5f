// The error numbers of hardware and arithmetic faults, as the runtime-error
// report and the exit code give them. The fault handlers of every platform
// and the programs' own range checks use these names.
#pragma once
#include <cstdint>

constexpr uint16_t fault_division_by_zero = 200; // integer or floating-point
constexpr uint16_t fault_range_check = 201;      // bounds check; a jury file too large for the tables
constexpr uint16_t fault_stack_overflow = 202;
constexpr uint16_t fault_float_overflow = 205;
constexpr uint16_t fault_float_underflow = 206;
constexpr uint16_t fault_float_invalid = 207;    // invalid operation or x87 stack fault
constexpr uint16_t fault_integer_overflow = 215; // also a quotient too large for its register
constexpr uint16_t fault_access_violation = 216; // also a denormal operand
constexpr uint16_t fault_bad_instruction = 217;  // illegal or privileged instruction, any other trap
