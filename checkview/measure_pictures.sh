#!/usr/bin/env bash
# The size and the time of checkview's pictures at the largest inputs: the
# benchmarks' inputs (bench_inputs, built with -DCHECKKIT_BENCHMARKS=ON) of
# 32767 points, a 100 x 100 grid and ten subjects of ten exam days, each
# drawn five times; the best wall-clock time is shown beside the checker's.
#   bash checkview/measure_pictures.sh [BIN_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT
"$bin/bench_inputs" "$inputs"
cd "$inputs"
# A 100 x 100 order with two moves swapped: a rejection in row 20.
python3 - <<'PY'
lines = open("cell.ans", "rb").read().split(b"\r\n")
lines[2000], lines[5000] = lines[5000], lines[2000]
open("cell-wrong.ans", "wb").write(b"\r\n".join(lines))
PY
best() { # best of five wall-clock runs of a command, in milliseconds
  python3 - "$@" <<'PY'
import subprocess, sys, time
runs = []
for _ in range(5):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL)
    runs.append(time.perf_counter() - start)
print(f"{min(runs) * 1000:.1f}")
PY
}
printf '%-34s %10s %12s %12s\n' picture bytes "checkview ms" "checker ms"
measure() {
  local name=$1 checker=$2
  shift 2
  "$bin/checkview" "$checker" "$@" >picture.svg || true
  printf '%-34s %10s %12s %12s\n' "$name" "$(wc -c <picture.svg)" "$(best "$bin/checkview" "$checker" "$@")" \
         "$(best "$bin/$checker" "$@")"
}
for shape in circle star spiky_star; do
  measure "path $shape 32767" pathcheck path-$shape-32767.in path-$shape-32767.ans
done
measure "path star 32767, a repeat" pathcheck path-star-32767.in path-star-32767-repeat.ans
measure "cells 100 x 100" cellcheck cell.in cell.model cell.ans
measure "cells 100 x 100, a wrong cell" cellcheck cell.in cell.model cell-wrong.ans
measure "exams 10 x 10 days" examcheck exam.in exam.model exam.ans
