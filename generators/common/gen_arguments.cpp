/*
 * Reads a generator's arguments by position and ends the program with its exit code.
 * require_at_most runs first, as it stores the usage that number_argument hands to
 * refuse_command_line; finish_file comes last, once the data is written.
 */
#include "gen_arguments.h"

#include "checkrt.h"
#include "judging.h"

namespace gen_arguments {

namespace {
// A usage that the program names once, before it reads any number.
const char* usage_text = "";
constexpr int max_number_digits = 18;
} // namespace

bool family_is(const char* name) {
    return arg_count() >= family_argument && same_text(arg(family_argument), text_from(name));
}

int64_t number_argument(int index, int64_t low, int64_t high, int64_t fallback) {
    // A missing argument yields the fallback as it is, without the range check below.
    if (arg_count() < index) return fallback;
    const Text word = arg(index);
    // Digits only, no sign, no leading zero: the same number is one command.
    if (word.length == 0 || word.length > max_number_digits) refuse_command_line(usage_text);
    // 0 itself passes, 007 does not.
    if (word.length > 1 && word.bytes[0] == '0') refuse_command_line(usage_text);
    int64_t value = 0;
    // Eighteen digits give at most 10^18 - 1, so value cannot overflow.
    for (int k = 0; k < word.length; ++k) {
        const uint8_t digit = word.bytes[k];
        if (digit < '0' || digit > '9') refuse_command_line(usage_text);
        value = value * 10 + (digit - '0');
    }
    if (value < low || value > high) refuse_command_line(usage_text);
    return value;
}

void require_at_most(int count, const char* usage) {
    usage_text = usage;
    if (arg_count() > count || arg_count() < seed_argument) refuse_command_line(usage);
}

void refuse_command_line(const char* usage) {
    write_text(usage_start);
    write_text(arg(0));
    write_char(' ');
    write_text(usage);
    end_line();
    flush_output();
    stop_program(1);
}

void finish_file() {
    flush_output();
    // After the flush, so that a failure in the last write counts too.
    require_io_ok();
    stop_program(0);
}

} // namespace gen_arguments
