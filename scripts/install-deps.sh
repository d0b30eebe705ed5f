#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks for building
# and testing the kit. Does nothing when everything is there.
#   bash scripts/install-deps.sh          everything the test suite needs
#   bash scripts/install-deps.sh --build  only what building the programs needs
set -euo pipefail

install() {
  [ $# -gt 0 ] || return 0
  echo "installing: $*"
  local sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  if [ -z "${updated:-}" ]; then
    $sudo apt-get update -q
    updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$@"
}

missing=()
have() { command -v "$1" >/dev/null 2>&1; }
have cmake || missing+=(cmake)
have ninja || missing+=(ninja-build)
have g++ || missing+=(g++)
if [ "${1:-}" = --build ]; then
  install "${missing[@]}"
  exit 0
fi
have clang++ || missing+=(clang)
have python3 || missing+=(python3)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -d /usr/src/googletest ] || missing+=(googletest)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
have x86_64-w64-mingw32-g++-posix || have x86_64-w64-mingw32-g++ || missing+=(mingw-w64)
have wine || missing+=(wine)
have wine64 || [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
have i686-w64-mingw32-g++-posix || have i686-w64-mingw32-g++ || missing+=(mingw-w64)
have valgrind || missing+=(valgrind)
have dpkg-shlibdeps || missing+=(dpkg-dev)
have lintian || missing+=(lintian)
have rsvg-convert || missing+=(librsvg2-bin)
# The statements: pdflatex and the Latin Modern fonts, whose T1 glyphs keep
# the Estonian letters whole in the PDF's text; pdftotext reads it back.
have pdflatex || missing+=(texlive-latex-base)
[ -f /usr/share/texmf/tex/latex/lm/lmodern.sty ] || missing+=(lmodern)
have pdftotext || missing+=(poppler-utils)
install "${missing[@]}"

# The 32-bit Windows build runs under Debian's 32-bit wine, which is of the
# i386 architecture: dpkg must take its packages first.
if [ ! -x /usr/lib/wine/wine ]; then
  sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    updated=
  fi
  install wine32:i386
fi

# libFuzzer's runtime of the clang that is installed, whichever version it is.
resources=$(clang++ -print-resource-dir)
if ! ls "$resources"/lib/*/libclang_rt.fuzzer*.a >/dev/null 2>&1; then
  install "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
fi
