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

# shellcheck source=bench/program_runs.sh
source "$(dirname "$0")/program_runs.sh"
"$bin/bench_inputs" "$inputs"
cd "$inputs"

commands=()
for run in "${program_runs[@]}"; do commands+=("$bin/$run"); done

# Every run must give its verdict, or the times would mean nothing.
for run in "${program_runs[@]:1}"; do
  command=$bin/$run
  expected=$(expected_verdict "$run")
  # shellcheck disable=SC2086
  verdict=$($command | tr -d '\r' || true)
  if [ "$expected" = rejected ] && [ -n "$verdict" ] && [ "$verdict" != Korras ]; then continue; fi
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
