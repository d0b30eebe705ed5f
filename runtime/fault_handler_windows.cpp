// Hardware and arithmetic faults on Windows: every exception that the program
// does not handle itself reaches one filter, which ends the program with the
// runtime-error report.
#include "fault_handler.h"

#include <windows.h>

#include "error_report.h"

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER previous_filter;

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

// SSE arithmetic on x64 may arrive as one "multiple traps" exception; the
// raised and unmasked flags of MXCSR tell which condition it was.
uint16_t sse_fault_number(DWORD mxcsr) {
    DWORD raised = mxcsr & 0x3F & ~((mxcsr >> 7) & 0x3F);
    if (raised & 0x01) return 207; // invalid operation
    if (raised & 0x04) return 200; // division by zero
    if (raised & 0x08) return 205; // overflow
    if (raised & 0x10) return 206; // underflow
    if (raised & 0x02) return 216; // denormal operand
    return 207;
}

void reset_floating_point() {
    // FPU-RESET: call the start-up floating-point settings here once the
    // runtime has them.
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
        number = sse_fault_number(context->MxCsr);
        floating_point = true;
    }
    if (number == 0) return EXCEPTION_CONTINUE_SEARCH;
    if (floating_point) reset_floating_point();
    end_with_report(number, reinterpret_cast<const void*>(context->Rip),
                    reinterpret_cast<void* const*>(context->Rbp), static_cast<uintptr_t>(context->Rsp));
}

} // namespace

void install_fault_handler() {
    previous_filter = SetUnhandledExceptionFilter(fault_filter);
    reset_floating_point();
}

void remove_fault_handler() { SetUnhandledExceptionFilter(previous_filter); }
