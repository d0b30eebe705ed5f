#!/usr/bin/env bash
# Whole-program runs: each checker on its largest valid input, next to a
# program that only starts and stops, timed by hyperfine. Prints the median
# of each and its ratio to the do-nothing program.
# Usage: bench/run_programs.sh BUILD-FOLDER [RUNS]
set -euo pipefail
build=$(cd "${1:?usage: $0 build-folder [runs]}" && pwd)
runs=${2:-200}
bin=$build/bin
here=$(cd "$(dirname "$0")" && pwd)
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT

"$bin/bench_inputs" "$inputs"
cd "$inputs"

commands=("$bin/do_nothing")
for n in 1000 32767; do
  for shape in circle star spiky_star; do
    commands+=("$bin/pathcheck path-$shape-$n.in path-$shape-$n.ans")
  done
  # Rejected by the repeat pass: reading and start-up without the crossing pass.
  commands+=("$bin/pathcheck path-star-$n.in path-star-$n-repeat.ans")
done
commands+=("$bin/examcheck exam.in exam.model exam.ans")
commands+=("$bin/cellcheck cell.in cell.model cell.ans")

# Every run must give its verdict, or the times would mean nothing.
for command in "${commands[@]:1}"; do
  expected=Korras
  case "$command" in *-repeat.ans) expected="Korduvalt l"$'\x84'"bitud punkt 1" ;; esac
  # shellcheck disable=SC2086
  verdict=$($command | tr -d '\r' || true)
  if [ "$verdict" != "$expected" ]; then
    echo "unexpected verdict: $command: $verdict" >&2
    exit 1
  fi
done

hyperfine -N -i --warmup 20 --runs "$runs" --export-json "$inputs/times.json" "${commands[@]}" >/dev/null
python3 "$here/program_table.py" "$inputs/times.json" "$bin/"
