#include "protected_run.h"

#include "arguments.h"
#include "fault_handler.h"
#include "judging.h"
#include "termination.h"
#include "text_input.h"

namespace {

void (*running_entry)();

// The program's start and its entry, in a frame of their own, as a main
// procedure: the report's walk of the calls ends here.
__attribute__((noinline)) void start_and_run() {
    start_hosted_program();
    running_entry();
}

} // namespace

ProgramEnd run_protected(void (*entry)(), int count, const Text* arguments, const Host* host) {
    supply_arguments(count, arguments);
    host_take_over(host);
    running_entry = entry;
    reset_judging();
    const ProgramEnd end = host_call(start_and_run);
    // A program that returned left its handler in place.
    remove_fault_handler();
    host_take_over(nullptr);
    close_inputs_left_open();
    return end;
}
