// Hardware and arithmetic faults on Windows: every exception that the program
// does not handle itself reaches one filter, which ends the program with the
// runtime-error report.
#include "fault_handler.h"

#include <windows.h>

#include "call_walk.h"
#include "fault_numbers.h"
#include "fpu_settings.h"
#include "x86_instruction.h"

namespace {

FaultEnd fault_end;

LPTOP_LEVEL_EXCEPTION_FILTER previous_filter;
void* first_handler;

struct ExceptionFault {
    DWORD exception;
    uint16_t number;
    bool floating_point;
};

constexpr ExceptionFault exception_faults[] = {
    {STATUS_INTEGER_DIVIDE_BY_ZERO, fault_division_by_zero, false},
    {STATUS_FLOAT_DIVIDE_BY_ZERO, fault_division_by_zero, true},
    {STATUS_ARRAY_BOUNDS_EXCEEDED, fault_range_check, false},
    {STATUS_STACK_OVERFLOW, fault_stack_overflow, false},
    {STATUS_FLOAT_OVERFLOW, fault_float_overflow, true},
    {STATUS_FLOAT_UNDERFLOW, fault_float_underflow, true},
    {STATUS_FLOAT_INVALID_OPERATION, fault_float_invalid, true},
    {STATUS_FLOAT_STACK_CHECK, fault_float_invalid, true},
    {STATUS_INTEGER_OVERFLOW, fault_integer_overflow, false},
    {STATUS_ACCESS_VIOLATION, fault_access_violation, false},
    {STATUS_FLOAT_DENORMAL_OPERAND, fault_access_violation, true},
    {STATUS_ILLEGAL_INSTRUCTION, fault_bad_instruction, false},
    {STATUS_PRIVILEGED_INSTRUCTION, fault_bad_instruction, false},
    {STATUS_IN_PAGE_ERROR, fault_bad_instruction, false},
    {STATUS_SINGLE_STEP, fault_bad_instruction, false},
};

// The exception code alone does not always tell the condition: SSE faults
// may arrive as "multiple traps", and wine names a denormal operand an
// underflow. A flag that is raised and not masked can only come from the
// faulting instruction, since it would have trapped at once before; the
// conditions found before the operation (invalid, denormal, division by
// zero) rank above those found after it.
uint16_t floating_point_number(uint32_t raised) {
    if (raised & 0x40) return fault_float_invalid;    // x87 stack fault
    if (raised & 0x01) return fault_float_invalid;    // invalid operation
    if (raised & 0x02) return fault_access_violation; // denormal operand
    if (raised & 0x04) return fault_division_by_zero;
    if (raised & 0x08) return fault_float_overflow;
    if (raised & 0x10) return fault_float_underflow;
    return 0;
}

#if defined(_M_X64) || defined(__x86_64__)

uintptr_t instruction_of(const CONTEXT* context) { return context->Rip; }

// The SSE control and status register and the x87 unit's status and
// control words at the fault.
void floating_point_state(const CONTEXT* context, uint32_t* mxcsr, uint32_t* x87_status, uint32_t* x87_control) {
    *mxcsr = context->MxCsr;
    *x87_status = context->FltSave.StatusWord;
    *x87_control = context->FltSave.ControlWord;
}

#else

uintptr_t instruction_of(const CONTEXT* context) { return context->Eip; }

// On 32-bit x86 the SSE state is in the FXSAVE image of the extended
// registers, whose MXCSR sits at byte 24; without it no SSE flag is known.
void floating_point_state(const CONTEXT* context, uint32_t* mxcsr, uint32_t* x87_status, uint32_t* x87_control) {
    constexpr int mxcsr_offset = 24;
    *mxcsr = 0;
    if ((context->ContextFlags & CONTEXT_EXTENDED_REGISTERS) == CONTEXT_EXTENDED_REGISTERS) {
        const BYTE* at = context->ExtendedRegisters + mxcsr_offset;
        *mxcsr = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                 static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
    }
    *x87_status = context->FloatSave.StatusWord;
    *x87_control = context->FloatSave.ControlWord;
}

#endif

uint16_t floating_point_fault(const CONTEXT* context) {
    uint32_t mxcsr = 0, status = 0, control = 0;
    floating_point_state(context, &mxcsr, &status, &control);
    uint16_t number = floating_point_number(mxcsr & 0x3F & ~(mxcsr >> 7));
    if (number != 0) return number;
    const uint32_t pending = status & 0x3F & ~control;
    // A stack fault is an invalid operation with the stack flag beside it.
    return floating_point_number(pending | (pending & 0x01 ? status & 0x40 : 0));
}

// Reads memory that may not be there without faulting again.
bool read_memory(uintptr_t address, uint8_t* to, int size) {
    SIZE_T got = 0;
    return ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), to,
                             static_cast<SIZE_T>(size), &got) &&
           got == static_cast<SIZE_T>(size);
}

// A quotient too large for its register faults like a division by zero on
// some systems (wine among them); the divisor tells the two apart.
bool divides_by_zero(const CONTEXT* context) {
    uint8_t code[32] = {};
    const uintptr_t instruction = instruction_of(context);
    // The instruction's bytes, as many of its 15 as can be read.
    for (int k = 0; k < 15; ++k)
        if (!read_memory(instruction + k, code + k, 1)) break;
#if defined(_M_X64) || defined(__x86_64__)
    const uint64_t registers[16] = {context->Rax, context->Rcx, context->Rdx, context->Rbx,
                                    context->Rsp, context->Rbp, context->Rsi, context->Rdi,
                                    context->R8,  context->R9,  context->R10, context->R11,
                                    context->R12, context->R13, context->R14, context->R15};
    return divisor_is_zero(X86Mode::bits_64, code, instruction, registers, read_memory);
#else
    const uint64_t registers[16] = {context->Eax, context->Ecx, context->Edx, context->Ebx,
                                    context->Esp, context->Ebp, context->Esi, context->Edi};
    return divisor_is_zero(X86Mode::bits_32, code, instruction, registers, read_memory);
#endif
}

#if defined(_M_X64) || defined(__x86_64__)

// The walk starts from the machine state of the fault, not from the handler.
int walk_from_fault(const void* state, const void* main_frame, const void** addresses, int limit) {
    const CONTEXT& context = *static_cast<const CONTEXT*>(state);
    return walk_calls(context, reinterpret_cast<const void*>(context.Rbp), main_frame, addresses, limit);
}

CaughtFault caught(uint16_t number, const CONTEXT* context) {
    return {number, reinterpret_cast<const void*>(context->Rip), walk_from_fault, context, nullptr, 0};
}

#else

// 32-bit code keeps its frame pointer in ebp in every function, so the
// report follows the chain from the faulting function's frame, reading
// nothing below the stack pointer of the fault.
CaughtFault caught(uint16_t number, const CONTEXT* context) {
    return {number, reinterpret_cast<const void*>(context->Eip), nullptr, nullptr,
            reinterpret_cast<void* const*>(context->Ebp), context->Esp};
}

#endif

// Room on the stack that is kept for the handler when the stack overflows.
constexpr ULONG handler_stack = 64 * 1024;

// Asks that the stack overflow be raised with `handler_stack` bytes still
// free. Windows commits a stack as it grows and honours the guarantee at its
// moving guard page. Where the whole stack is committed from the start, as
// under wine, only the fixed guard page at its end would ever fault, too
// close to the end for the handler; a guard page of our own at the
// guarantee's edge faults in time. Over stack not yet committed the
// protection change fails, which is harmless.
void keep_stack_for_handler() {
    ULONG guarantee = handler_stack;
    if (!SetThreadStackGuarantee(&guarantee)) return;
    MEMORY_BASIC_INFORMATION stack;
    if (VirtualQuery(&stack, &stack, sizeof stack) == 0) return;
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    auto* edge = static_cast<uint8_t*>(stack.AllocationBase) + handler_stack;
    if (edge + system.dwPageSize >= reinterpret_cast<uint8_t*>(&stack)) return;
    DWORD old_protection;
    VirtualProtect(edge, system.dwPageSize, PAGE_READWRITE | PAGE_GUARD, &old_protection);
}

LONG WINAPI fault_filter(EXCEPTION_POINTERS* info) {
    const DWORD exception = info->ExceptionRecord->ExceptionCode;
    const CONTEXT* context = info->ContextRecord;
    uint16_t number = 0;
    bool floating_point = false;
    for (const ExceptionFault& fault : exception_faults) {
        if (fault.exception == exception) {
            number = fault.number;
            floating_point = fault.floating_point;
        }
    }
    if (exception == STATUS_FLOAT_MULTIPLE_TRAPS || exception == STATUS_FLOAT_MULTIPLE_FAULTS) {
        number = fault_float_invalid;
        floating_point = true;
    }
    if (floating_point) {
        const uint16_t found = floating_point_fault(context);
        if (found != 0) number = found;
        reset_fpu();
    }
    if (exception == STATUS_INTEGER_DIVIDE_BY_ZERO && !divides_by_zero(context)) number = fault_integer_overflow;
    if (number == 0) return EXCEPTION_CONTINUE_SEARCH;
    fault_end(caught(number, context));
    return EXCEPTION_CONTINUE_SEARCH; // not reached: the end does not return
}

// The C runtime's start-up code resumes a few exceptions at the faulting
// instruction, which faults again for ever; these are taken before it can.
LONG WINAPI first_look(EXCEPTION_POINTERS* info) {
    switch (info->ExceptionRecord->ExceptionCode) {
    case STATUS_ARRAY_BOUNDS_EXCEEDED:
    case STATUS_FLOAT_STACK_CHECK:
    case STATUS_INTEGER_OVERFLOW: return fault_filter(info);
    default: return EXCEPTION_CONTINUE_SEARCH;
    }
}

} // namespace

void install_fault_handler(FaultEnd end) {
    fault_end = end;
    previous_filter = SetUnhandledExceptionFilter(fault_filter);
    first_handler = AddVectoredExceptionHandler(1, first_look);
    keep_stack_for_handler();
    reset_fpu();
}

void remove_fault_handler() {
    SetUnhandledExceptionFilter(previous_filter);
    if (first_handler != nullptr) RemoveVectoredExceptionHandler(first_handler);
    first_handler = nullptr;
}
