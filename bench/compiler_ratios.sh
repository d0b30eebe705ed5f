#!/usr/bin/env bash
# The crossing bench built with g++ and with clang++, run in turn on one core,
# and the ratio of their medians for every benchmark: clang++ / g++.
# Usage: bench/compiler_ratios.sh [--rounds N] [--core CPU] [--filter REGEX]
#                                 [--flags "RELEASE-FLAGS"] [GCC-BUILD [CLANG-BUILD]]
#   --rounds  runs of each binary, taken in turn (default 3)
#   --core    the core that every run is pinned to (default 4)
#   --filter  --benchmark_filter of the runs (default: the blocked brute force
#             and the fast pass, every shape and size)
#   --flags   CMAKE_CXX_FLAGS_RELEASE of both builds, e.g. "-O2"; without it
#             both use CMake's Release flags
# The two build folders default to /tmp/checkkit-ratio-gcc and -clang. Only
# crossing_bench is built. The figures are the median CPU time of each
# benchmark over the rounds. Exits nonzero if a build or a run fails or a
# benchmark reports an error (a shape that gave the wrong verdict).
set -euo pipefail
rounds=3
core=4
filter='crossing/(fast|brute)/.*'
flags=
flags_given=no
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=${2:?}; shift 2 ;;
    --core) core=${2:?}; shift 2 ;;
    --filter) filter=${2:?}; shift 2 ;;
    --flags) flags=${2?}; flags_given=yes; shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
source_dir=$(cd "$(dirname "$0")/.." && pwd)
compilers=(g++ clang++)
builds=("${1:-/tmp/checkkit-ratio-gcc}" "${2:-/tmp/checkkit-ratio-clang}")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Configures and builds crossing_bench with one compiler. Without --flags the
# release flags are taken out of the cache, so that a folder that was built
# with other flags before gets CMake's own again.
build() {
  local compiler=$1 dir=$2 log=$results/build-$1.log
  local options=(-DCMAKE_BUILD_TYPE=Release -DCHECKKIT_BENCHMARKS=ON -DCMAKE_CXX_COMPILER="$compiler")
  if [ $flags_given = yes ]; then
    options+=(-DCMAKE_CXX_FLAGS_RELEASE="$flags")
  else
    options+=(-UCMAKE_CXX_FLAGS_RELEASE)
  fi
  [ -f "$dir/CMakeCache.txt" ] || options+=(-G Ninja)
  if ! { cmake -S "$source_dir" -B "$dir" "${options[@]}" &&
         cmake --build "$dir" --target crossing_bench; } > "$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "the $compiler build in $dir failed" >&2
    exit 1
  fi
  local release cxx
  release=$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:[A-Z]*=//p' "$dir/CMakeCache.txt")
  cxx=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' "$dir/CMakeCache.txt")
  echo "$compiler: $("$compiler" --version | head -n 1); release flags \"$release\"${cxx:+, CMAKE_CXX_FLAGS \"$cxx\"}"
}

for i in 0 1; do build "${compilers[$i]}" "${builds[$i]}"; done
if [ $flags_given = yes ]; then
  echo "flags: CMAKE_CXX_FLAGS_RELEASE=\"$flags\", given by --flags"
else
  echo "flags: the project's Release (CMake's defaults)"
fi
echo "rounds: $rounds, the two builds in turn, pinned to core $core, filter '$filter'; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# The binaries in turn, round after round, so that a drift of the machine's
# speed falls on both alike.
for round in $(seq "$rounds"); do
  for i in 0 1; do
    out=$results/${compilers[$i]}-$round.json
    if ! taskset -c "$core" "${builds[$i]}/bin/crossing_bench" --benchmark_filter="$filter" \
           --benchmark_format=json > "$out" 2> "$results/stderr"; then
      cat "$results/stderr" >&2
      echo "round $round of the ${compilers[$i]} build failed" >&2
      exit 1
    fi
    # A filter that matches nothing gives no output, and the exit status 0.
    if [ ! -s "$out" ]; then
      cat "$results/stderr" >&2
      echo "round $round of the ${compilers[$i]} build ran no benchmark" >&2
      exit 1
    fi
  done
done

python3 - "$results" "$rounds" "${compilers[@]}" <<'EOF'
import json, math, statistics, sys

results, rounds, compilers = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
times = {}   # name -> compiler -> CPU times of the rounds
units = {}
errors = []
for compiler in compilers:
    for round in range(1, rounds + 1):
        with open(f'{results}/{compiler}-{round}.json') as f:
            for b in json.load(f)['benchmarks']:
                name = b['name']
                times.setdefault(name, {c: [] for c in compilers})
                if b.get('error_occurred'):
                    errors.append(f'{compiler}, round {round}: {name}: {b.get("error_message", "")}')
                    continue
                times[name][compiler].append(b['cpu_time'])
                units[name] = b['time_unit']

def shown(values, unit):
    if not values:
        return 'error'
    v = statistics.median(values)
    digits = 2 - math.floor(math.log10(v)) if v > 0 else 0  # three significant digits
    return f'{v:.{max(digits, 0)}f} {unit}'

gcc, clang = compilers
print(f'| benchmark | {gcc} median | {clang} median | {clang} / {gcc} |')
print('|---|---:|---:|---:|')
by_pass = {}  # pass -> (ratio, shape/N) of each benchmark timed by both
for name, runs in times.items():
    unit = units.get(name, '')
    ratio = '-'
    if runs[gcc] and runs[clang]:
        r = statistics.median(runs[clang]) / statistics.median(runs[gcc])
        ratio = f'{r:.2f}'
        pass_name, *rest = name.removeprefix('crossing/').split('/')
        by_pass.setdefault(pass_name, []).append((r, '/'.join(rest)))
    print(f'| {name} | {shown(runs[gcc], unit)} | {shown(runs[clang], unit)} | {ratio} |')

print()
for name, ratios in by_pass.items():
    high, low = max(ratios), min(ratios)
    print(f'{name}: largest {clang} / {gcc} {high[0]:.2f} ({high[1]}), smallest {low[0]:.2f} ({low[1]})')
if errors:
    print('\nbenchmarks that reported an error:', *errors, sep='\n  ', file=sys.stderr)
    sys.exit(1)
EOF
