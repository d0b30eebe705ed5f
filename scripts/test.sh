#!/usr/bin/env bash
# Builds the kit and runs its whole test suite: unit and end-to-end tests
# built with g++ and with clang++ (the g++ build also builds the benchmarks,
# and its runtime objects are checked for calls that go one way only),
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# Windows build under wine (64-bit and 32-bit), a short fuzzing pass with a replay of the saved
# corpus, and the single-file sources compiled as grading systems compile
# them and run on the tables; last, the packages and the grading systems' upload forms
# are built and their contents checked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
# The scripts called below install nothing again.
export CHECKKIT_DEPS_READY=1
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

for compiler in g++ clang++; do
  dir=build-test-$compiler
  step "build and test with $compiler"
  benchmarks=OFF
  [ "$compiler" = g++ ] && benchmarks=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCHECKKIT_BENCHMARKS=$benchmarks -DCHECKKIT_TESTS=ON
  cmake --build "$dir" -j "$jobs"
  if [ "$compiler" = g++ ]; then
    step "the runtime's calls and includes go one way"
    python3 scripts/check_layers.py --self-test
    python3 scripts/check_layers.py "$dir"
  fi
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done

step "the test suite under sanitizers"
bash tests/sanitize/run.sh "$root/build-asan"

step "the Windows build under wine"
bash tests/windows/run.sh "$root/build-windows"
python3 scripts/check_layers.py "$root/build-windows"

step "the 32-bit Windows build under 32-bit wine"
bash tests/windows/run.sh --32 "$root/build-windows-i686"

step "a bounded fuzzing pass and a replay of the saved corpus"
bash fuzz/run.sh 30

step "the single-file sources, compiled as the grading systems compile them, on Linux and under wine"
python3 tests/single_source/run.py "$root/build-test-g++"

step "the packages (.deb, .tar.gz) and the grading systems' upload forms"
python3 tests/frontends/check_packages.py "$root/build-test-g++" "$root/build-windows"
