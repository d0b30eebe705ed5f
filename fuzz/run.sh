#!/usr/bin/env bash
# Builds the fuzz targets, replays the saved corpus of each, then fuzzes each
# target for a bounded time, all targets at once. Fails on any finding.
#
#   fuzz/run.sh [SECONDS] [--save]
#
# SECONDS per target (default 30, at most 120 unless FUZZ_LONG=1). --save
# merges what the run found into the saved corpus in fuzz/corpus/.
# Build folders: build-fuzz (clang++, libFuzzer) and build-afl
# (afl-clang-fast++, AFL++), both with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=30
save=no
for a in "$@"; do
  case $a in
    --save) save=yes ;;
    *) seconds=$a ;;
  esac
done
[ -n "${CHECKKIT_DEPS_READY:-}" ] || bash scripts/install-deps.sh
if [ "$seconds" -gt 120 ] && [ "${FUZZ_LONG:-0}" != 1 ]; then seconds=120; fi
jobs=$(nproc)
programs=(pathcheck examcheck cellcheck)
afl_targets=()
for p in "${programs[@]}"; do afl_targets+=("${p}_contestant" "${p}_jury"); done

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCHECKKIT_FUZZERS=ON -DCHECKKIT_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_reader
AFL_QUIET=1 cmake -S . -B build-afl -G Ninja -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKKIT_FUZZERS=ON -DCHECKKIT_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
AFL_QUIET=1 cmake --build build-afl -j "$jobs" --target $(printf 'fuzz_%s ' "${afl_targets[@]}")

# A finding aborts, so that both fuzzers see it as a crash; nothing leaks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=0:handle_abort=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/checkkit-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== replay of the saved corpus"
build-fuzz/bin/fuzz_reader -runs=0 fuzz/corpus/reader 2>&1 | grep -E "^(INFO: seed corpus|Done|==)" || true
build-fuzz/bin/fuzz_reader -runs=0 fuzz/corpus/reader >/dev/null 2>&1
for t in "${afl_targets[@]}"; do
  python3 fuzz/replay.py "build-afl/bin/fuzz_$t" "$work/replay-$t" "fuzz/corpus/$t"
done

echo "== fuzzing every target for $seconds s"
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 \
       AFL_FAST_CAL=1 AFL_QUIET=1 AFL_NO_CRASH_README=1
for t in reader "${afl_targets[@]}"; do
  mkdir -p "$work/in-$t"
  python3 fuzz/make_seeds.py "$t" "$work/in-$t" >/dev/null
  [ -d "fuzz/corpus/$t" ] && cp fuzz/corpus/"$t"/* "$work/in-$t/" 2>/dev/null || true
done
pids=()
build-fuzz/bin/fuzz_reader -max_total_time="$seconds" -max_len=4096 -dict=fuzz/grammar.dict \
    -artifact_prefix="$work/reader-" -print_final_stats=1 "$work/in-reader" >"$work/reader.log" 2>&1 &
pids+=($!)
for t in "${afl_targets[@]}"; do
  # A generous time limit: on a small machine all targets share few cores.
  afl-fuzz -V "$seconds" -m none -t 5000 -x fuzz/grammar.dict -i "$work/in-$t" -o "$work/out-$t" \
      -- "build-afl/bin/fuzz_$t" @@ "$work/run-$t" >"$work/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

findings=0
stats() { grep -E "^$2 " "$1" | sed 's/.*: *//'; }
echo "reader: $(grep -E "stat::number_of_executed_units" "$work/reader.log" | sed 's/.*: *//') executions," \
     "$(grep -E "stat::average_exec_per_sec" "$work/reader.log" | sed 's/.*: *//') per second"
if ls "$work"/reader-* >/dev/null 2>&1 || grep -q "fuzz_reader:\|ERROR:" "$work/reader.log"; then
  findings=1
  grep -E "fuzz_reader:|ERROR:|SUMMARY" "$work/reader.log" || true
fi
for t in "${afl_targets[@]}"; do
  f="$work/out-$t/default/fuzzer_stats"
  if [ ! -f "$f" ]; then
    echo "$t: the fuzzer did not start"; tail -20 "$work/$t.log"; findings=1; continue
  fi
  echo "$t: $(stats "$f" execs_done) executions, $(stats "$f" execs_per_sec) per second," \
       "$(stats "$f" corpus_count) in the queue, $(stats "$f" saved_crashes) crashes, $(stats "$f" saved_hangs) hangs"
  for kind in crashes hangs; do
    for c in "$work/out-$t/default/$kind"/id*; do
      [ -e "$c" ] || continue
      findings=1
      mkdir -p build-afl/findings
      cp "$c" "build-afl/findings/$t-$kind-$(basename "$c" | cut -c1-9)"
      echo "  $kind: build-afl/findings/$t-$kind-$(basename "$c" | cut -c1-9)"
    done
  done
done

if [ "$save" = yes ]; then
  echo "== saving the corpus"
  mkdir -p fuzz/corpus/reader
  build-fuzz/bin/fuzz_reader -merge=1 -max_len=4096 fuzz/corpus/reader "$work/in-reader" >/dev/null 2>&1
  # AFL++'s queue holds only inputs that reached new coverage: it is kept whole.
  for t in "${afl_targets[@]}"; do
    rm -rf "fuzz/corpus/$t" && mkdir -p "fuzz/corpus/$t"
    i=0
    for c in "$work/out-$t/default/queue"/id*; do
      [ -f "$c" ] || continue
      cp "$c" "fuzz/corpus/$t/$(sha1sum "$c" | cut -c1-16)"
      i=$((i+1))
    done
    echo "$t: $i inputs saved"
  done
fi
[ "$findings" = 0 ] && [ "$status" = 0 ] || { echo "fuzzing found faults"; exit 1; }
echo "fuzzing found nothing"
