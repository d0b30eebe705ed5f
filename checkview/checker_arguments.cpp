#include "checker_arguments.h"

#include "platform.h"

// Every platform builds the argument list its own way (Windows from the
// whole command line), so the shift sits on the platform's two calls,
// wrapped at link time (-Wl,--wrap).
namespace {

int skipped;

} // namespace

extern "C" {

int __real_platform_arg_count();
Text __real_platform_arg(int index);

int __wrap_platform_arg_count() { return __real_platform_arg_count() - skipped; }

Text __wrap_platform_arg(int index) { return __real_platform_arg(index < 1 ? index : index + skipped); }

} // extern "C"

void skip_checker_name() { skipped = 1; }
