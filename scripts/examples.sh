#!/usr/bin/env bash
# Builds the kit and runs each checker on the bundled example tasks, and
# each validator on their jury files. The programs write the console's OEM
# code page; this script shows their lines converted to UTF-8.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh --build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHECKKIT_TESTS=OFF >/dev/null
cmake --build build >/dev/null
cd examples
while read -r program arguments; do
  case "$program" in ''|'#'*) continue ;; esac
  echo "\$ $program $arguments"
  set +e
  # shellcheck disable=SC2086
  "$root/build/bin/$program" $arguments > "$root/build/example-output"
  code=$?
  set -e
  iconv -f CP850 -t UTF-8 "$root/build/example-output" | tr -d '\r'
  echo "(exit code $code)"
  echo
done < runs.txt
