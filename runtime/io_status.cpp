#include "io_status.h"

#include "error_report.h"

IoStatus io_status;

void set_io_status(IoStatus code) {
    if (io_status == 0) io_status = code;
}

IoStatus take_io_status() {
    IoStatus code = io_status;
    io_status = 0;
    return code;
}

__attribute__((noinline)) void require_io_ok() {
    if (io_status == 0) return;
    IoStatus code = take_io_status();
    // The report names the place of this check in the caller.
    end_with_report(code, __builtin_return_address(0), CHECKRT_CALLER_FRAME());
}
