#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks for building
# and testing the kit. Does nothing when everything is there.
set -euo pipefail

missing=()
have() { command -v "$1" >/dev/null 2>&1; }
have cmake || missing+=(cmake)
have ninja || missing+=(ninja-build)
have g++ || missing+=(g++)
have clang++ || missing+=(clang)
have python3 || missing+=(python3)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -d /usr/src/googletest ] || missing+=(googletest)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
have x86_64-w64-mingw32-g++-posix || have x86_64-w64-mingw32-g++ || missing+=(mingw-w64)
have wine || missing+=(wine)
have wine64 || [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
have valgrind || missing+=(valgrind)
have dpkg-shlibdeps || missing+=(dpkg-dev)
have tmux || missing+=(tmux)
have afl-fuzz || missing+=(afl++)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || missing+=(libclang-rt-14-dev)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
