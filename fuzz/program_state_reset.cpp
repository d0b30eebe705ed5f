#include "program_state_reset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

// The linker gives the bounds of every section whose name is a C
// identifier; a program without such variables has no section at all.
extern "C" {
extern uint8_t __start_program_bss[] __attribute__((weak));
extern uint8_t __stop_program_bss[] __attribute__((weak));
extern uint8_t __start_program_data[] __attribute__((weak));
extern uint8_t __stop_program_data[] __attribute__((weak));
}

namespace {

// The initial values of the initialised variables, taken before the first run.
uint8_t* initial_data;
bool saved;

// Unchecked, in loops of their own (built without the C library's
// builtins): the sanitizer's red zones between the variables belong to the
// sections as well.
void copy(uint8_t* to, const uint8_t* from, size_t size) {
    for (size_t i = 0; i < size; i++) to[i] = from[i];
}

// The whole pages inside get fresh zero pages from the system, so that a
// run pays only for the pages it touches.
void clear(uint8_t* to, size_t size) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(to);
    const uintptr_t end = start + size;
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t last = end & ~(page - 1);
    if (first + 4 * page > last) {
        for (size_t i = 0; i < size; i++) to[i] = 0;
        return;
    }
    for (uintptr_t at = start; at < first; at++) *reinterpret_cast<uint8_t*>(at) = 0;
    for (uintptr_t at = last; at < end; at++) *reinterpret_cast<uint8_t*>(at) = 0;
    void* fresh = mmap(reinterpret_cast<void*>(first), last - first, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (fresh == MAP_FAILED) abort();
}

} // namespace

void reset_program_state() {
    const size_t data_size = static_cast<size_t>(__stop_program_data - __start_program_data);
    const size_t bss_size = static_cast<size_t>(__stop_program_bss - __start_program_bss);
    if (!saved) {
        saved = true;
        initial_data = static_cast<uint8_t*>(malloc(data_size + 1));
        copy(initial_data, __start_program_data, data_size);
        return;
    }
    copy(__start_program_data, initial_data, data_size);
    clear(__start_program_bss, bss_size);
}
