#include "call_walk.h"

// 32-bit code has no unwind data; its report follows the frame pointers.
#if defined(_M_X64) || defined(__x86_64__)

// The program file itself: every call down to main returns into it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Steps from a call to its caller with the unwind data that the compiler
// leaves for every function that has a frame; a function without any is a
// leaf, with its return address on top of the stack.
void unwind_one_call(CONTEXT& context) {
    DWORD64 image = 0;
    PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &image, nullptr);
    if (function == nullptr) {
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += 8;
        return;
    }
    void* handler_data = nullptr;
    DWORD64 establisher = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, image, context.Rip, function, &context, &handler_data, &establisher,
                     nullptr);
}

} // namespace

int walk_calls(const CONTEXT& start, const void* frame, const void* main_frame, const void** addresses, int limit) {
    CONTEXT context = start;
    ULONG_PTR stack_low = 0;
    ULONG_PTR stack_high = 0;
    GetCurrentThreadStackLimits(&stack_low, &stack_high);
    const auto first = reinterpret_cast<DWORD64>(frame);
    const auto last = reinterpret_cast<DWORD64>(main_frame);
    int count = 0;
    bool started = false;
    // A call's frame spans its stack pointer up to where the stack pointer
    // is back in its caller; the frame pointers given lie in those spans.
    for (int step = 0; step < 4 * limit + 64 && count < limit; ++step) {
        const DWORD64 bottom = context.Rsp;
        if (bottom < stack_low || bottom >= stack_high || bottom % 8 != 0 || context.Rip == 0) break;
        unwind_one_call(context);
        const DWORD64 top = context.Rsp;
        if (top <= bottom) break;
        if (!started) started = first >= bottom && first < top;
        if (!started) continue;
        // Every call down to main returns into the program itself (it is
        // linked statically). A value elsewhere comes from a stack pointer
        // moved behind the unwind data's back, by hand-made machine code:
        // the walk ends there.
        HMODULE module = nullptr;
        if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                reinterpret_cast<LPCSTR>(context.Rip), &module) ||
            module != reinterpret_cast<HMODULE>(&__ImageBase))
            break;
        addresses[count++] = reinterpret_cast<const void*>(context.Rip);
        if (last >= bottom && last < top) break;
    }
    return count;
}

#endif
