// Hardware and arithmetic faults on POSIX systems arrive as signals. The
// handler runs on a stack of its own, since a stack overflow leaves no room
// on the program's, and ends the program with the runtime-error report.
#include "fault_handler.h"

#include <csignal>
#include <cstdint>
#include <ucontext.h>

#include "address_map.h"
#include "fault_numbers.h"
#include "fpu_settings.h"
#include "x86_instruction.h"

namespace {

FaultEnd fault_end;
// The handler is in place: a host that removes it again after the program
// did (run_protected) then costs no system calls.
bool handler_installed;

constexpr int fault_signals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};

// Static, as nothing may be allocated; far more than the report needs.
alignas(16) uint8_t handler_stack[64 * 1024];

// An address in the program's stack, taken at start-up, and the stack's
// upper end.
uintptr_t stack_anchor;
uintptr_t stack_top;

// A fault this far below the stack pointer or the stack's lowest page still
// counts as running out of stack: a frame may be entered before it is used.
constexpr uintptr_t stack_reach = 64 * 1024;

// What the interrupted code was doing; 0 where the platform does not tell.
struct Interrupted {
    uintptr_t instruction;
    uintptr_t frame;
    uintptr_t stack;
};

#if defined(__linux__) && defined(__x86_64__)

constexpr int trap_x87 = 16;  // #MF
constexpr int trap_simd = 19; // #XM

const greg_t* registers_of(const void* context) {
    return static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
}

Interrupted interrupted_at(const siginfo_t*, const void* context) {
    const greg_t* r = registers_of(context);
    Interrupted at{static_cast<uintptr_t>(r[REG_RIP]), static_cast<uintptr_t>(r[REG_RBP]),
                   static_cast<uintptr_t>(r[REG_RSP])};
    // An x87 fault shows at the next x87 instruction; the unit itself keeps
    // the address of the one that failed.
    const auto* fpu = static_cast<const ucontext_t*>(context)->uc_mcontext.fpregs;
    if (r[REG_TRAPNO] == trap_x87 && fpu != nullptr && fpu->rip != 0) at.instruction = fpu->rip;
    return at;
}

// The floating-point conditions that were raised while unmasked.
unsigned unmasked_conditions(const void* context) {
    const auto* fpu = static_cast<const ucontext_t*>(context)->uc_mcontext.fpregs;
    if (fpu == nullptr) return 0;
    const greg_t trap = registers_of(context)[REG_TRAPNO];
    if (trap == trap_x87) return fpu->swd & ~fpu->cwd & 0x3Fu;
    if (trap == trap_simd) return fpu->mxcsr & 0x3Fu & ~(fpu->mxcsr >> 7);
    return 0;
}

// Copies the instruction at `address`, padded with zeros, if it can be read.
bool copy_instruction(uintptr_t address, uint8_t (&code)[32]) {
    if (!is_readable(address, 15)) return false;
    const auto* from = reinterpret_cast<const volatile uint8_t*>(address);
    for (int k = 0; k < 32; ++k) code[k] = k < 15 ? from[k] : 0;
    return true;
}

// Reads memory that may not be there without faulting again.
bool read_memory(uintptr_t address, uint8_t* to, int size) {
    if (!is_readable(address, static_cast<uintptr_t>(size))) return false;
    const auto* from = reinterpret_cast<const volatile uint8_t*>(address);
    for (int k = 0; k < size; ++k) to[k] = from[k];
    return true;
}

// A quotient too large for its register faults as a division by zero; the
// divisor tells the two apart.
bool divides_by_zero(const void* context, uintptr_t instruction) {
    uint8_t code[32];
    if (!copy_instruction(instruction, code)) return true;
    const greg_t* r = registers_of(context);
    const uint64_t registers[16] = {
        static_cast<uint64_t>(r[REG_RAX]), static_cast<uint64_t>(r[REG_RCX]), static_cast<uint64_t>(r[REG_RDX]),
        static_cast<uint64_t>(r[REG_RBX]), static_cast<uint64_t>(r[REG_RSP]), static_cast<uint64_t>(r[REG_RBP]),
        static_cast<uint64_t>(r[REG_RSI]), static_cast<uint64_t>(r[REG_RDI]), static_cast<uint64_t>(r[REG_R8]),
        static_cast<uint64_t>(r[REG_R9]),  static_cast<uint64_t>(r[REG_R10]), static_cast<uint64_t>(r[REG_R11]),
        static_cast<uint64_t>(r[REG_R12]), static_cast<uint64_t>(r[REG_R13]), static_cast<uint64_t>(r[REG_R14]),
        static_cast<uint64_t>(r[REG_R15])};
    return divisor_is_zero(X86Mode::bits_64, code, instruction, registers, read_memory);
}

bool is_privileged(uintptr_t instruction) {
    uint8_t code[32];
    return copy_instruction(instruction, code) && is_privileged_instruction(X86Mode::bits_64, code);
}

#else

// Elsewhere only what POSIX itself tells: the address of the instruction
// for arithmetic and instruction faults, and no frames.
Interrupted interrupted_at(const siginfo_t* info, const void*) {
    const bool data_fault = info->si_signo == SIGSEGV || info->si_signo == SIGBUS;
    return {data_fault ? 0 : reinterpret_cast<uintptr_t>(info->si_addr), 0, 0};
}
unsigned unmasked_conditions(const void*) { return 0; }
bool divides_by_zero(const void*, uintptr_t) { return true; }
bool is_privileged(uintptr_t) { return false; }

#endif

constexpr unsigned condition_denormal = 0x02;
constexpr unsigned condition_underflow = 0x10;

// The lowest mapped byte of the program's stack now, or 0 when unknown.
uintptr_t stack_low_now() {
    MemoryRange range;
    return find_mapping(stack_anchor, &range) ? range.start : 0;
}

bool is_stack_overflow(uintptr_t address, uintptr_t stack_pointer, uintptr_t stack_low) {
    uintptr_t lowest = stack_pointer;
    if (stack_low != 0 && (lowest == 0 || stack_low < lowest)) lowest = stack_low;
    if (lowest == 0) return false;
    return address < stack_top && address + stack_reach >= lowest;
}

uint16_t arithmetic_fault(const siginfo_t* info, const void* context, const Interrupted& at,
                          bool* floating_point) {
    *floating_point = info->si_code != FPE_INTDIV && info->si_code != FPE_INTOVF && info->si_code != FPE_FLTSUB;
    switch (info->si_code) {
    case FPE_INTDIV: return divides_by_zero(context, at.instruction) ? fault_division_by_zero : fault_integer_overflow;
    case FPE_INTOVF: return fault_integer_overflow;
    case FPE_FLTDIV: return fault_division_by_zero;
    case FPE_FLTOVF: return fault_float_overflow;
    case FPE_FLTUND: {
        // The kernel names a denormal operand an underflow too.
        const unsigned raised = unmasked_conditions(context);
        return (raised & condition_denormal) != 0 && (raised & condition_underflow) == 0 ? fault_access_violation
                                                                                      : fault_float_underflow;
    }
    case FPE_FLTINV: return fault_float_invalid; // an x87 stack fault arrives here as well
    case FPE_FLTSUB: return fault_range_check; // a subscript out of range, as the bounds check
    default: return fault_float_invalid;         // an inexact result, or a condition without a name
    }
}

uint16_t memory_fault(const siginfo_t* info, const Interrupted& at, uintptr_t stack_low) {
    // A general protection fault: a privileged instruction, or an address
    // that no mapping can have.
    if (info->si_code == SI_KERNEL) return is_privileged(at.instruction) ? fault_bad_instruction : fault_access_violation;
    return is_stack_overflow(reinterpret_cast<uintptr_t>(info->si_addr), at.stack, stack_low) ? fault_stack_overflow
                                                                                               : fault_access_violation;
}

void on_fault(int signal, siginfo_t* info, void* context) {
    // A signal that another process or the program itself sent is no fault.
    if (info->si_code <= 0) {
        remove_fault_handler();
        raise(signal); // arrives with the default action once the handler returns
        return;
    }
    const Interrupted at = interrupted_at(info, context);
    const uintptr_t stack_low = stack_low_now();
    uint16_t number = fault_bad_instruction;
    bool floating_point = false;
    if (signal == SIGFPE) number = arithmetic_fault(info, context, at, &floating_point);
    else if (signal == SIGSEGV) number = memory_fault(info, at, stack_low);
    if (floating_point) reset_fpu();

    // The walk reads only frames on the program's mapped stack. After an
    // overflow the stack pointer may lie below it, and without the map
    // nothing tells how far down it is mapped: then no frame is walked.
    const uintptr_t low = at.stack > stack_low ? at.stack : stack_low;
    const bool walk = low != 0 && !(number == fault_stack_overflow && stack_low == 0);
    fault_end({number, reinterpret_cast<const void*>(at.instruction), nullptr, nullptr,
               walk ? reinterpret_cast<void* const*>(at.frame) : nullptr, low});
}

} // namespace

void install_fault_handler(FaultEnd end) {
    fault_end = end;
    stack_anchor = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    MemoryRange range;
    stack_top = find_mapping(stack_anchor, &range) ? range.end : stack_anchor;

    stack_t own_stack{};
    own_stack.ss_sp = handler_stack;
    own_stack.ss_size = sizeof handler_stack;
    sigaltstack(&own_stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = on_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A fault inside the handler finds its signal blocked, and the kernel
    // then ends the process instead of looping.
    sigemptyset(&action.sa_mask);
    for (int s : fault_signals) sigaddset(&action.sa_mask, s);
    for (int s : fault_signals) sigaction(s, &action, nullptr);
    // The signal mask is inherited across exec: a parent that blocked these
    // would have the kernel end the program at a fault, without the report.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int s : fault_signals) sigaddset(&blocked, s);
    sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    reset_fpu();
    handler_installed = true;
}

void remove_fault_handler() {
    if (!handler_installed) return;
    handler_installed = false;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : fault_signals) sigaction(s, &action, nullptr);
}
