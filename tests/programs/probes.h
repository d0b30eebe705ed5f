// The test-only probes' entries, as a checker's: their own main calls them,
// and so do the front ends built around them. Each runs with the runtime
// started and ends through the host's end.
#pragma once

namespace rtprobe {
// Taken as a checker of three files by the front ends.
constexpr int argument_count = 3;
[[noreturn]] void run();
} // namespace rtprobe

namespace faultprobe {
// Taken as a checker of two files by the front ends.
constexpr int argument_count = 2;
[[noreturn]] void run();
} // namespace faultprobe
