// Hardware and arithmetic faults on Windows: every exception that the program
// does not handle itself reaches one filter, which ends the program with the
// runtime-error report.
#include "fault_handler.h"

#include <windows.h>

#include "error_report.h"
#include "fpu_settings.h"
#include "host.h"
#include "unwind_start.h"
#include "x86_instruction.h"

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER previous_filter;
void* first_handler;

struct Fault {
    DWORD exception;
    uint16_t number;
    bool floating_point;
};

constexpr Fault faults[] = {
    {STATUS_INTEGER_DIVIDE_BY_ZERO, 200, false},  {STATUS_FLOAT_DIVIDE_BY_ZERO, 200, true},
    {STATUS_ARRAY_BOUNDS_EXCEEDED, 201, false},   {STATUS_STACK_OVERFLOW, 202, false},
    {STATUS_FLOAT_OVERFLOW, 205, true},           {STATUS_FLOAT_UNDERFLOW, 206, true},
    {STATUS_FLOAT_INVALID_OPERATION, 207, true},  {STATUS_FLOAT_STACK_CHECK, 207, true},
    {STATUS_INTEGER_OVERFLOW, 215, false},        {STATUS_ACCESS_VIOLATION, 216, false},
    {STATUS_FLOAT_DENORMAL_OPERAND, 216, true},   {STATUS_ILLEGAL_INSTRUCTION, 217, false},
    {STATUS_PRIVILEGED_INSTRUCTION, 217, false},  {STATUS_IN_PAGE_ERROR, 217, false},
    {STATUS_SINGLE_STEP, 217, false},
};

// The exception code alone does not always tell the condition: SSE faults
// may arrive as "multiple traps", and wine names a denormal operand an
// underflow. A flag that is raised and not masked can only come from the
// faulting instruction, since it would have trapped at once before; the
// conditions found before the operation (invalid, denormal, division by
// zero) rank above those found after it.
uint16_t floating_point_number(uint32_t raised) {
    if (raised & 0x40) return 207; // x87 stack fault
    if (raised & 0x01) return 207; // invalid operation
    if (raised & 0x02) return 216; // denormal operand
    if (raised & 0x04) return 200; // division by zero
    if (raised & 0x08) return 205; // overflow
    if (raised & 0x10) return 206; // underflow
    return 0;
}

uint16_t floating_point_fault(const CONTEXT* context) {
    const DWORD mxcsr = context->MxCsr;
    uint16_t number = floating_point_number(mxcsr & 0x3F & ~(mxcsr >> 7));
    if (number != 0) return number;
    const XMM_SAVE_AREA32& x87 = context->FltSave;
    const uint32_t pending = x87.StatusWord & 0x3F & ~x87.ControlWord;
    // A stack fault is an invalid operation with the stack flag beside it.
    return floating_point_number(pending | (pending & 0x01 ? x87.StatusWord & 0x40 : 0));
}

// Reads memory that may not be there without faulting again.
bool read_memory(uintptr_t address, void* to, size_t size) {
    SIZE_T got = 0;
    return ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), to, size, &got) &&
           got == size;
}

// A quotient too large for its register faults like a division by zero on
// some systems (wine among them); the divisor tells the two apart.
bool divisor_is_zero(const CONTEXT* context) {
    uint8_t code[32] = {};
    // The instruction's bytes, as many of its 15 as can be read.
    for (int k = 0; k < 15; ++k)
        if (!read_memory(context->Rip + k, code + k, 1)) break;
    const uint64_t registers[16] = {context->Rax, context->Rcx, context->Rdx, context->Rbx,
                                    context->Rsp, context->Rbp, context->Rsi, context->Rdi,
                                    context->R8,  context->R9,  context->R10, context->R11,
                                    context->R12, context->R13, context->R14, context->R15};
    DivisorPlace place;
    if (!find_divisor(code, context->Rip, registers, &place)) return true;
    uint64_t divisor = 0;
    if (place.in_memory) {
        if (!read_memory(place.address, &divisor, static_cast<size_t>(place.size))) return true;
    } else {
        divisor = registers[place.register_number] >> (place.high_byte ? 8 : 0);
        if (place.size < 8) divisor &= (uint64_t{1} << (8 * place.size)) - 1;
    }
    return divisor == 0;
}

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
    for (const Fault& fault : faults) {
        if (fault.exception == exception) {
            number = fault.number;
            floating_point = fault.floating_point;
        }
    }
    if (exception == STATUS_FLOAT_MULTIPLE_TRAPS || exception == STATUS_FLOAT_MULTIPLE_FAULTS) {
        number = 207;
        floating_point = true;
    }
    if (floating_point) {
        const uint16_t found = floating_point_fault(context);
        if (found != 0) number = found;
        reset_fpu();
    }
    if (exception == STATUS_INTEGER_DIVIDE_BY_ZERO && !divisor_is_zero(context)) number = 215;
    if (number == 0) return EXCEPTION_CONTINUE_SEARCH;
    set_unwind_start(*context);
    write_report(number, reinterpret_cast<const void*>(context->Rip), reinterpret_cast<void* const*>(context->Rbp),
                 static_cast<uintptr_t>(context->Rsp));
    remove_fault_handler();
    host_end(number);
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

void install_fault_handler() {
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
