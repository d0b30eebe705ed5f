#!/usr/bin/env bash
# Builds the kit with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# and runs the whole test suite there. Any finding ends the program that made
# it, and the test that ran it fails: the end-to-end runner fails every case
# that writes to standard error, and the programs themselves never do.
#
# Usage: tests/sanitize/run.sh [BUILD_DIR]     (default: build-asan)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-$root/build-asan}
jobs=$(nproc)
[ -n "${CHECKKIT_DEPS_READY:-}" ] || bash "$root/scripts/install-deps.sh"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCHECKKIT_TESTS=ON
cmake --build "$dir" -j "$jobs"

# Nothing is allocated at run time, and the programs end through _exit, so the
# leak check has nothing to find (and fails under ptrace in some containers).
# A finding ends the process with a report on standard error.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:exitcode=99:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=99
# Cases that fault on purpose are skipped: the sanitizers take those
# signals themselves, so the kit's own fault handler cannot be judged here.
export CHECKKIT_SANITIZERS=1
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
