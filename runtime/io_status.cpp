#include "io_status.h"

#include "error_report.h"

IoStatus io_status;

__attribute__((noinline)) void require_io_ok() {
    if (io_status == 0) return;
    IoStatus code = take_io_status();
    // The report names the place of this check in the caller.
    end_with_report(code, __builtin_return_address(0), CHECKRT_CALLER_FRAME());
}
