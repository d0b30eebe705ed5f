#!/usr/bin/env bash
# Builds the kit for Windows with mingw-w64 into build-windows/ (or the
# folder given) and runs its unit and end-to-end tests under wine. With
# --32 the build is for 32-bit Windows, into build-windows-i686/, and runs
# under 32-bit wine.
#   bash tests/windows/run.sh [--32] [BUILD_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$root/cmake/mingw-w64.cmake
default_dir=$root/build-windows
if [ "${1:-}" = --32 ]; then
  shift
  toolchain=$root/cmake/mingw-w64-i686.cmake
  default_dir=$root/build-windows-i686
fi
dir=${1:-$default_dir}
jobs=$(nproc)

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# Also makes the wine prefix, once per build folder.
cmake --build "$dir" -j "$jobs"

export WINEPREFIX="$dir/wine-prefix"
# The prefix's wine server and services end with the tests, not a minute later.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
