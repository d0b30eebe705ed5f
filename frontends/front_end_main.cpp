// The main procedure of every front end, and what the systems' files share
// about their arguments and exit codes.
#include "front_end.h"
#include "platform.h"

int system_arg_count() { return platform_arg_count(); }

Text system_arg(int index) { return platform_arg(index); }

uint8_t fault_exit_code(uint16_t kit_code, int verdict_a, int verdict_b) {
    if (kit_code == 0 || kit_code > 255 || kit_code == verdict_a || kit_code == verdict_b) return 255;
    return static_cast<uint8_t>(kit_code);
}

int main(int argc, char** argv) {
    platform_start(argc, argv);
    platform_output_is_utf8(); // every system's messages are made UTF-8 here
    start_front_end();
}
