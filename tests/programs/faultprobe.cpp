// A test-only program on the runtime: commits the one fault that its first
// argument names, so that the end-to-end runner can check how the runtime
// ends a program on each kind of fault.
//
//   faultprobe FAULT [TEXT]   writes TEXT without a line end, then commits
//                             FAULT (see the table at the end)
//
// Operands are volatile, so that the compiler can neither fold a fault away
// nor move it.
#include <cfloat>
#include <climits>
#include <cstdint>

#include "checkrt.h"
#include "fault_handler.h"
#include "probes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define PROBE_X86 1
#endif

// 32-bit x86 code may do its arithmetic on the x87 unit alone; the SSE
// probes ask for SSE2 themselves.
#if defined(__i386__) && !defined(__SSE2__)
#define PROBE_SSE2 __attribute__((target("sse2")))
#else
#define PROBE_SSE2
#endif

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Keeps a result alive, so that the operation that gives it is done.
volatile double double_sink;
volatile long double extended_sink;
volatile int64_t integer_sink;

void int_divide_by_zero() {
    volatile int a = 1, b = 0;
    integer_sink = a / b;
}

void int_quotient_too_large() {
    volatile int a = INT_MIN, b = -1;
    integer_sink = a / b;
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
// The same two faults with the divisor in memory, which the register form
// above does not show; the widest division of the processor's mode.
#if defined(__x86_64__)
using Wide = int64_t;
#define PROBE_IDIV "idivq %2"
#else
using Wide = int32_t;
#define PROBE_IDIV "idivl %2"
#endif
volatile Wide memory_divisor;

void int_divide_by_zero_in_memory() {
    memory_divisor = 0;
    Wide low = 1, high = 0;
    asm volatile(PROBE_IDIV : "+a"(low), "+d"(high) : "m"(memory_divisor));
    integer_sink = low;
}

void int_quotient_too_large_in_memory() {
    memory_divisor = -1;
    Wide low = sizeof(Wide) == 8 ? INT64_MIN : INT32_MIN, high = -1;
    asm volatile(PROBE_IDIV : "+a"(low), "+d"(high) : "m"(memory_divisor));
    integer_sink = low;
}
#endif

void double_divide_by_zero() {
    volatile double a = 1, b = 0;
    double_sink = a / b;
}

void double_overflow() {
    volatile double a = DBL_MAX;
    double_sink = a * a;
#if defined(__i386__) && !defined(__SSE2_MATH__)
    // On the x87 unit the product fits the extended range: the overflow
    // comes with its store as a double and shows at the next x87
    // instruction, which fwait is.
    asm volatile("fwait");
#endif
}

void double_invalid() {
    volatile double a = 0;
    double_sink = a / a;
}

void extended_divide_by_zero() {
    volatile long double a = 1, b = 0;
    extended_sink = a / b;
}

void extended_overflow() {
    volatile long double a = LDBL_MAX;
    extended_sink = a * a;
}

void extended_invalid() {
    volatile long double a = 0;
    extended_sink = a / a;
}

// Every condition that the start-up settings mask gives its default result.
void masked_conditions() {
    volatile double tiny = DBL_MIN, three = 3, two = 2;
    const double underflow = tiny * tiny;
    write_text("underflow gives ");
    write_text(underflow == 0 ? "0" : "no 0");
    end_line();
    const volatile double denormal = tiny / 4;
    const double doubled = denormal * two;
    write_text("denormal operand gives ");
    write_text(doubled > 0 && doubled < DBL_MIN && doubled * 2 == DBL_MIN ? "its exact double" : "something else");
    end_line();
    double_sink = 1 / three;
    write_text("inexact gives no fault");
    end_line();
    // Only a 64-bit mantissa keeps 1 + 2^-63 apart from 1.
    volatile long double one = 1, step = 1.0L / 9223372036854775808.0L;
    write_text("extended precision ");
    write_text((one + step) - one == step ? "kept" : "lost");
    end_line();
}

#ifdef PROBE_X86
// A program may unmask more conditions itself; they then fault with their
// own numbers.
// The product is taken by SSE, whatever unit the compiler does doubles on.
PROBE_SSE2 double sse_product(double a, double b) { return _mm_cvtsd_f64(_mm_mul_sd(_mm_set_sd(a), _mm_set_sd(b))); }

PROBE_SSE2 void unmasked_underflow() {
    volatile double tiny = DBL_MIN;
    _mm_setcsr(_mm_getcsr() & ~_MM_MASK_UNDERFLOW);
    double_sink = sse_product(tiny, tiny);
}

PROBE_SSE2 void unmasked_denormal() {
    volatile double tiny = DBL_MIN, two = 2;
    const volatile double denormal = tiny / 4;
    _mm_setcsr(_mm_getcsr() & ~_MM_MASK_DENORM);
    double_sink = sse_product(denormal, two);
}
#endif

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
// Takes an x87 register from the empty register stack.
void x87_stack_fault() { asm volatile("fld %%st(0)\n\tfwait" : : : "st"); }

void privileged_instruction() { asm volatile("hlt"); }

// Sets the trap flag: the processor traps after the next instruction. On
// POSIX the red zone below the stack pointer is left alone. Windows has no
// red zone, and its unwinder reads the return address at the stack pointer
// of a function without a frame: there the trap must come with the stack
// pointer where the function found it.
void single_step() {
#if defined(__i386__)
    asm volatile("pushfl\n\torl $0x100, (%%esp)\n\tpopfl\n\tnop" : : : "memory", "cc");
#elif defined(_WIN32)
    asm volatile("pushfq\n\torq $0x100, (%%rsp)\n\tpopfq\n\tnop" : : : "memory", "cc");
#else
    asm volatile("sub $128, %%rsp\n\tpushfq\n\torq $0x100, (%%rsp)\n\tpopfq\n\tnop\n\tadd $128, %%rsp"
                 :
                 :
                 : "memory", "cc");
#endif
}
#endif

int (*volatile next_level)(int);

int descend(int depth) {
    volatile uint8_t pad[256];
    pad[depth % 256] = static_cast<uint8_t>(depth);
    return next_level(depth + 1) + pad[0];
}

void deep_recursion() {
    next_level = descend;
    integer_sink = descend(0);
}

// Frames far larger than a page: the stack pointer jumps past the stack's
// end before the frame is touched.
int descend_far(int depth) {
    volatile uint8_t pad[100000];
    pad[sizeof pad - 1 - depth % 256] = static_cast<uint8_t>(depth);
    return next_level(depth + 1) + pad[sizeof pad - 1];
}

void deep_recursion_large_frames() {
    next_level = descend_far;
    integer_sink = descend_far(0);
}

volatile uintptr_t stray_address = 64;

void stray_write() { *reinterpret_cast<volatile int*>(stray_address) = 1; }

const int read_only_value = 1;

void read_only_write() {
    volatile uintptr_t at = reinterpret_cast<uintptr_t>(&read_only_value);
    *reinterpret_cast<volatile int*>(at) = 2;
}

#if defined(__x86_64__) || defined(__i386__)
// An address that no mapping can have: in 64-bit code one outside the
// canonical form, a general protection fault, not a page fault; in 32-bit
// code one in the last bytes of the address space, which the system keeps.
void noncanonical_write() {
    volatile uintptr_t at = sizeof(uintptr_t) == 8 ? uintptr_t{1} << (sizeof(uintptr_t) * 8 - 1) : ~uintptr_t{0} - 15;
    *reinterpret_cast<volatile int*>(at) = 1;
}
#endif

void illegal_instruction() { __builtin_trap(); }

#ifndef _WIN32
// A page of a file mapped past the file's end cannot be loaded.
void page_not_loaded() {
    char name[] = "/tmp/faultprobe-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return;
    unlink(name);
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED) return;
    *static_cast<volatile char*>(page) = 1;
}

// Signals that are sent, not caused, keep their default action.
void sent_signal() { raise(SIGSEGV); }

// With the handler removed, a fault takes the platform's default course.
void fault_after_removal() {
    remove_fault_handler();
    int_divide_by_zero();
}
#endif

struct ProbeFault {
    const char* name;
    void (*commit)();
};

constexpr ProbeFault probe_faults[] = {
    {"int-divide-by-zero", int_divide_by_zero},
    {"int-quotient-too-large", int_quotient_too_large},
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
    {"int-divide-by-zero-in-memory", int_divide_by_zero_in_memory},
    {"int-quotient-too-large-in-memory", int_quotient_too_large_in_memory},
    {"x87-stack-fault", x87_stack_fault},
    {"privileged-instruction", privileged_instruction},
    {"single-step", single_step},
#endif
    {"double-divide-by-zero", double_divide_by_zero},
    {"double-overflow", double_overflow},
    {"double-invalid", double_invalid},
    {"extended-divide-by-zero", extended_divide_by_zero},
    {"extended-overflow", extended_overflow},
    {"extended-invalid", extended_invalid},
    {"masked-conditions", masked_conditions},
#ifdef PROBE_X86
    {"unmasked-underflow", unmasked_underflow},
    {"unmasked-denormal", unmasked_denormal},
#endif
    {"deep-recursion", deep_recursion},
    {"deep-recursion-large-frames", deep_recursion_large_frames},
    {"stray-write", stray_write},
    {"read-only-write", read_only_write},
#if defined(__x86_64__) || defined(__i386__)
    {"noncanonical-write", noncanonical_write},
#endif
    {"illegal-instruction", illegal_instruction},
#ifndef _WIN32
    {"page-not-loaded", page_not_loaded},
    {"sent-signal", sent_signal},
    {"fault-after-removal", fault_after_removal},
#endif
};

} // namespace

namespace faultprobe {

void run() {
#ifndef _WIN32
    // A fault left to the platform must not leave a core file behind.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
#endif
    for (const ProbeFault& fault : probe_faults) {
        if (!same_text(arg(1), text_from(fault.name))) continue;
        write_text(arg(2));
        fault.commit();
        write_text("no fault");
        end_line();
        stop_program(0);
    }
    write_text("unknown fault");
    end_line();
    stop_program(2);
}

} // namespace faultprobe
