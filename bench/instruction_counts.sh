#!/usr/bin/env bash
# Instructions of one run of each checker on the inputs of run_programs.sh
# (its largest valid inputs, and the answers that the repeat pass rejects),
# counted by callgrind. Unlike times, the counts repeat from run to run, so a
# change to a checker can be weighed to a fraction of a per cent. The runs
# get an empty environment: the size of the caller's moves the counts by
# some tens of instructions.
# Usage: bench/instruction_counts.sh BUILD-BIN-FOLDER
# The folder must hold bench_inputs (a build with -DCHECKKIT_BENCHMARKS=ON).
set -euo pipefail
bin=$(cd "${1:?usage: $0 build-bin-folder}" && pwd)
command -v valgrind > /dev/null || { echo "valgrind is needed" >&2; exit 1; }
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT

# shellcheck source=bench/program_runs.sh
source "$(dirname "$0")/program_runs.sh"
"$bin/bench_inputs" "$inputs"
cd "$inputs"

echo "| program | input | verdict | instructions (Ir) |"
echo "|---|---|---|---:|"
for command in "${program_runs[@]}"; do
  read -r -a words <<< "$command"
  program=${words[0]}
  expected=$(expected_verdict "$command")
  # A run that does not give its verdict has counted the wrong work.
  verdict=$(env -i "$(command -v valgrind)" -q --tool=callgrind --callgrind-out-file="$inputs/callgrind.out" \
              "$bin/$program" "${words[@]:1}" | tr -d '\r' || true)
  if [ "$verdict" != "$expected" ]; then
    echo "unexpected verdict: $command: $verdict" >&2
    exit 1
  fi
  count=$(awk '/^(summary|totals):/ { print $2; exit }' "$inputs/callgrind.out")
  shown=$(printf '%s' "$verdict" | iconv -f CP850 -t UTF-8)
  echo "| $program | ${words[*]:1} | ${shown:--} | $count |"
done
