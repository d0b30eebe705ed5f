/*
 * Answers argument queries from the supplied array if one is set, otherwise from the platform.
 */
#include "arguments.h"

#include "platform.h"

namespace {

const Text* supplied;
int supplied_count;

} // namespace

void supply_arguments(int count, const Text* arguments) {
    supplied = arguments;
    supplied_count = count;
}

int arg_count() { return supplied != nullptr ? supplied_count : platform_arg_count(); }

Text arg(int index) {
    if (index < 0 || index > arg_count()) return text_from("");
    if (index == 0) return platform_program_path();
    // The array has no slot for argument 0: argument 1 is supplied[0].
    return supplied != nullptr ? supplied[index - 1] : platform_arg(index);
}
