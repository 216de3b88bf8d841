#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, or $ZP_FUZZ_BUILD_DIR) and runs each one
# for SECONDS (default 300) from its seed corpus in fuzz/corpus/NAME/, or only the targets named
# after SECONDS. New inputs collect in the build tree, never in the repository; an input that
# breaks a target is kept as build-fuzz/artifacts/NAME-crash-* and fails the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-300}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(bmp picture script ini highscore midi)
fi
build=${ZP_FUZZ_BUILD_DIR:-${ZP_BUILD_DIR:-$root/build}-fuzz}
"$root/scripts/setup.sh"

ZP_BUILD_DIR=$build "$root/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DZP_FUZZ=ON -DZP_BUILD_WINDOW=OFF \
  -DZP_BUILD_TESTS=OFF -DZP_BUILD_BENCH=OFF

mkdir -p "$build/artifacts" "$build/logs"
figures=$build/fuzz-figures.txt
: > "$figures"
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds}s"
  if ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1} \
     UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
     "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    kept=$(find "$corpus" -type f | wc -l)
    echo "fuzz: $target: ${runs:-?} inputs in ${seconds}s, no fault; $kept inputs in its corpus" | tee -a "$figures"
  else
    echo "fuzz: $target FAILED; the log ends:" | tee -a "$figures"
    tail -40 "$log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults in ${failed[*]} (inputs in $build/artifacts/)"
  exit 1
fi
