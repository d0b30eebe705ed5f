// The speed test: times a fixed workload against the reference machine.
#include "checkrt.h"
#include "time_of_day.h"
#include "workload.h"
#include "write_real.h"

namespace {
double start_time;
double end_time;
} // namespace

// Every write and the final read are checked at once: a fault ends the
// program with the runtime-error report.
int main(int argc, char** argv) {
    start_program(argc, argv);
    write_text("2.6 GHz Pentiumil t\x94\x94tab see programm 1 sekundi");
    require_io_ok();
    end_line();
    require_io_ok();

    start_time = seconds_of_day();
    // Shown while the workload runs.
    write_text("Testin... ");
    require_io_ok();
    flush_output();
    require_io_ok();
    run_workload();
    write_text("valmis");
    require_io_ok();
    end_line();
    require_io_ok();
    end_time = seconds_of_day();

    write_text("Sellel arvutil t\x94\x94tab see programm ");
    require_io_ok();
    write_real(elapsed_seconds(start_time, end_time), 0, 2);
    require_io_ok();
    write_text(" sekundit");
    require_io_ok();
    end_line();
    require_io_ok();
    write_text("L\xE4petamiseks vajutage ENTER...");
    require_io_ok();
    flush_output();
    require_io_ok();

    skip_line(standard_input);
    require_io_ok();
    stop_program(0);
}
