#include "termination.h"

#include "error_report.h"
#include "fault_handler.h"
#include "io_status.h"
#include "output.h"
#include "platform.h"
#include "text_input.h"

__attribute__((noinline)) void start_program(int argc, char** argv) {
    record_main_frame(CHECKRT_CALLER_FRAME());
    install_fault_handler();
    platform_start(argc, argv);
    attach_input(standard_input, platform_standard_input());
    take_io_status();
}

void stop_program(int exit_code) {
    flush_output();
    remove_fault_handler();
    platform_exit(static_cast<uint16_t>(exit_code));
}

__attribute__((noinline)) void runtime_error(uint16_t number, const void* location) {
    end_with_report(number, location, CHECKRT_CALLER_FRAME());
}

__attribute__((noinline)) const void* this_place() { return __builtin_return_address(0); }
