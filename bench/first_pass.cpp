// The crossing pass as a checker meets it: once, in a fresh process, right
// after reading the two files, with cold caches, tables and branch history.
// Prints the microseconds that the first pass took and the pair it found.
// Usage: first_pass INPUT ANSWER
#include <chrono>
#include <cstdio>

#include "checkrt.h"
#include "crossing/fast_crossing_pass.h"
#include "fast_repeat_pass.h"
#include "steps.h"

using namespace pathcheck;

int main(int argc, char** argv) {
    start_program(argc, argv);
    read_points();
    read_path();
    if (fast_repeat_pass() != 0) {
        std::printf("the answer repeats a point\n");
        stop_program(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const EdgePair pair = fast_crossing_pass();
    const auto end = std::chrono::steady_clock::now();
    std::printf("%.1f %d %d\n", std::chrono::duration<double, std::micro>(end - start).count(), pair.first,
                pair.second);
    std::fflush(stdout);
    stop_program(0);
}
