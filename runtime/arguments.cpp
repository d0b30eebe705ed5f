#include "arguments.h"

#include "platform.h"

int arg_count() { return platform_arg_count(); }

Text arg(int index) {
    if (index < 0 || index > platform_arg_count()) return text_from("");
    if (index == 0) return platform_program_path();
    return platform_arg(index);
}
