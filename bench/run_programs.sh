#!/usr/bin/env bash
# Whole-program runs: each checker on its largest valid input, next to a
# program that only starts and stops, all timed in turn by interleaved_runs.
# Prints the median of each and its ratio to the do-nothing program. Then the crossing pass of
# pathcheck alone, timed inside fresh processes (first_pass).
# Usage: bench/run_programs.sh BUILD-FOLDER [RUNS]
set -euo pipefail
build=$(cd "${1:?usage: $0 build-folder [runs]}" && pwd)
runs=${2:-200}
bin=$build/bin
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT

"$bin/bench_inputs" "$inputs"
cd "$inputs"

# The simple polygons drawn against the pass, at the largest size only.
drawn_shapes="comb wedges nested snake spiral hooks"

commands=("$bin/do_nothing")
for n in 1000 32767; do
  for shape in circle star spiky_star; do
    commands+=("$bin/pathcheck path-$shape-$n.in path-$shape-$n.ans")
  done
  # Rejected by the repeat pass: reading and start-up without the crossing pass.
  commands+=("$bin/pathcheck path-star-$n.in path-star-$n-repeat.ans")
done
for shape in $drawn_shapes; do
  commands+=("$bin/pathcheck path-$shape-32767.in path-$shape-32767.ans")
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

# All commands in turn, run after run, so that a drift of the machine's
# speed falls on all of them alike.
arguments=()
for command in "${commands[@]}"; do
  if [ ${#arguments[@]} -gt 0 ]; then arguments+=("::"); fi
  read -r -a words <<< "$command"
  arguments+=("${words[@]}")
done
echo "| program and input | median (ms) | mean (ms) | min (ms) | median / do-nothing |"
echo "|---|---:|---:|---:|---:|"
"$bin/interleaved_runs" "$runs" 20 "${arguments[@]}"

echo
echo "| crossing pass in a fresh process | median (ms) | min (ms) |"
echo "|---|---:|---:|"
for n in 1000 32767; do
  shapes="circle star spiky_star"
  [ "$n" = 32767 ] && shapes="$shapes $drawn_shapes"
  for shape in $shapes; do
    for _ in $(seq "$runs"); do "$bin/first_pass" "path-$shape-$n.in" "path-$shape-$n.ans"; done |
      python3 -c "
import statistics, sys
times = [float(line.split()[0]) / 1000 for line in sys.stdin]
print('| %s, N = %s | %.3f | %.3f |' % ('$shape'.replace('_', ' '), '$n', statistics.median(times), min(times)))"
  done
done
