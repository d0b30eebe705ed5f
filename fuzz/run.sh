#!/usr/bin/env bash
# Builds the fuzz targets, replays the saved corpus of each, then fuzzes each
# target for a bounded time, all targets at once. Fails on any finding.
#
#   fuzz/run.sh [SECONDS] [--save] [--workers N]
#
# SECONDS per target (default 30, at most 120 unless FUZZ_LONG=1). --save
# merges what the run found into the saved corpus in fuzz/corpus/ (keeping
# only inputs that add coverage). --workers N runs N fuzzers on each target,
# sharing its corpus. Build folder: build-fuzz (clang++, libFuzzer,
# AddressSanitizer and UBSan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=30
save=no
workers=1
while [ $# -gt 0 ]; do
  case $1 in
    --save) save=yes ;;
    --workers) workers=$2; shift ;;
    *) seconds=$1 ;;
  esac
  shift
done
[ -n "${CHECKKIT_DEPS_READY:-}" ] || bash scripts/install-deps.sh
if [ "$seconds" -gt 120 ] && [ "${FUZZ_LONG:-0}" != 1 ]; then seconds=120; fi
jobs=$(nproc)
targets=(reader)
for p in pathcheck examcheck cellcheck; do targets+=("${p}_contestant" "${p}_jury"); done
targets+=(pathvalid examvalid cellvalid)

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCHECKKIT_FUZZERS=ON -DCHECKKIT_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build-fuzz -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

# A finding aborts; nothing leaks. The replay also looks for uses of a
# returned call's stack; the fuzzing leaves that out, which doubles its speed.
asan=detect_leaks=0:abort_on_error=1:symbolize=0:handle_abort=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/checkkit-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The reader's inputs stay short; a checker's grow as large as its corpus.
max_len() { [ "$1" = reader ] && echo -max_len=4096; true; }

echo "== replay of the saved corpus"
status=0
for t in "${targets[@]}"; do
  [ -d "fuzz/corpus/$t" ] || continue
  if ASAN_OPTIONS=$asan:detect_stack_use_after_return=1 "build-fuzz/bin/fuzz_$t" -runs=0 \
       -max_len=1048576 "fuzz/corpus/$t" >"$work/replay-$t.log" 2>&1; then
    echo "$t: $(ls "fuzz/corpus/$t" | wc -l) inputs replayed"
  else
    status=1
    echo "$t: the replay failed"
    grep -E "^==|oracle:|fuzz|SUMMARY|runtime error" "$work/replay-$t.log" | head -20
  fi
done

echo "== fuzzing every target for $seconds s ($workers worker(s) each)"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/in-$t" "$work/seeds-$t"
  python3 fuzz/make_seeds.py "$t" "$work/seeds-$t" >/dev/null
  for w in $(seq 1 "$workers"); do
    ASAN_OPTIONS=$asan "build-fuzz/bin/fuzz_$t" -max_total_time="$seconds" $(max_len "$t") \
        -dict=fuzz/grammar.dict -artifact_prefix="$work/$t-$w-" -print_final_stats=1 \
        "$work/in-$t" "$work/seeds-$t" $( [ -d "fuzz/corpus/$t" ] && echo "fuzz/corpus/$t") \
        >"$work/$t-$w.log" 2>&1 &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

findings=0
stat() { grep -E "stat::$2" "$1" | sed 's/.*: *//'; }
for t in "${targets[@]}"; do
  for w in $(seq 1 "$workers"); do
    log="$work/$t-$w.log"
    echo "$t #$w: $(stat "$log" number_of_executed_units) executions," \
         "$(stat "$log" average_exec_per_sec) per second, $(ls "$work/in-$t" | wc -l) new inputs"
    if ls "$work/$t-$w-"* >/dev/null 2>&1 || grep -q "^==.*ERROR\|oracle:\|fuzz_reader:\|^fuzz:" "$log"; then
      findings=1
      grep -E "^==.*ERROR|oracle:|fuzz_reader:|^fuzz:|SUMMARY" "$log" | head -10 || true
      mkdir -p build-fuzz/findings
      for c in "$work/$t-$w-"*; do
        [ -e "$c" ] || continue
        cp "$c" build-fuzz/findings/
        echo "  finding: build-fuzz/findings/$(basename "$c")"
      done
    fi
  done
done

if [ "$save" = yes ]; then
  echo "== saving the corpus"
  for t in "${targets[@]}"; do
    # Into an empty folder, so that only inputs that add coverage stay.
    mkdir -p "fuzz/corpus/$t" "$work/merged-$t"
    if ASAN_OPTIONS=$asan "build-fuzz/bin/fuzz_$t" -merge=1 -max_len=1048576 "$work/merged-$t" \
         "fuzz/corpus/$t" "$work/in-$t" >"$work/merge-$t.log" 2>&1; then
      rm -rf "fuzz/corpus/$t"
      mv "$work/merged-$t" "fuzz/corpus/$t"
      echo "$t: $(ls "fuzz/corpus/$t" | wc -l) inputs saved"
    else
      echo "$t: the merge failed"
      status=1
    fi
  done
fi
[ "$findings" = 0 ] && [ "$status" = 0 ] || { echo "fuzzing found faults"; exit 1; }
echo "fuzzing found nothing"
