#include "termination.h"

#include "error_report.h"
#include "fault_handler.h"
#include "host.h"
#include "io_status.h"
#include "output.h"
#include "platform.h"
#include "text_input.h"

namespace {

[[noreturn]] void end_with_report(uint16_t number, const void* location, void* const* frame) {
    write_report(number, location, frame);
    remove_fault_handler();
    host_end({EndKind::runtime_error, number});
}

// Where the fault handler hands a fault it caught.
[[noreturn]] void end_on_fault(const CaughtFault& fault) {
    write_fault_report(fault);
    remove_fault_handler();
    host_end({EndKind::runtime_error, fault.number});
}

// Everything but the platform's start, with the frame where the report's
// walk of the calls ends.
void begin_program(void* const* main_frame) {
    record_main_frame(main_frame);
    install_fault_handler(end_on_fault);
    discard_output();
    attach_input(standard_input, platform_standard_input());
    take_io_status();
}

} // namespace

__attribute__((noinline)) void start_program(int argc, char** argv) {
    platform_start(argc, argv);
    begin_program(CHECKRT_CALLER_FRAME());
}

__attribute__((noinline)) void start_hosted_program() { begin_program(CHECKRT_CALLER_FRAME()); }

void stop_program(int exit_code) {
    flush_output();
    remove_fault_handler();
    host_end({EndKind::stopped, static_cast<uint16_t>(exit_code)});
}

__attribute__((noinline)) void runtime_error(uint16_t number, const void* location) {
    end_with_report(number, location, CHECKRT_CALLER_FRAME());
}

// Inlined, it would yield the return address and frame of the wrong function.
__attribute__((noinline)) void require_io_ok() {
    if (io_status == 0) return;
    IoStatus code = take_io_status();
    // The report names the place of this check in the caller.
    end_with_report(code, __builtin_return_address(0), CHECKRT_CALLER_FRAME());
}

__attribute__((noinline)) const void* this_place() { return __builtin_return_address(0); }
