#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) in ./build-fuzz with clang and runs each one from a
# copy of its seed corpus (fuzz/corpus/<name>/, the regression inputs of past findings
# included). Prints the executions each target ran and fails on any finding: a crash, an
# uncaught exception, a sanitizer report, a leak or an input slower than the time-out.
#   FUZZ_SECONDS  time per target (default 20)
#   FUZZ_TARGETS  names to run, space-separated (default: all)
#   FUZZ_BUILD_DIR  an existing build with TANDELO_FUZZ=ON to use (default: configure build-fuzz)
#   TANDELO_JOBS  targets run at once (default: the number of cores)
# A finding's input is kept as <build>/findings/<name>-crash-<hash> (or leak-, timeout-).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
jobs="${TANDELO_JOBS:-$(nproc)}"
dir="${FUZZ_BUILD_DIR:-build-fuzz}"

mkdir -p "$dir"
if [ -z "${FUZZ_BUILD_DIR:-}" ]; then
  CC=clang-14 CXX=clang++-14 cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTANDELO_FUZZ=ON -DTANDELO_BUILD_TESTS=OFF -DTANDELO_BUILD_BENCH=OFF > "$dir/configure.log" \
    || { cat "$dir/configure.log"; exit 1; }
fi
cmake --build "$dir" --target fuzz --parallel "$jobs"

work="$(mktemp -d)"
# The targets that save files keep them here (see fuzz/fuzz_support.h); a crash leaves them.
export TANDELO_FUZZ_SCRATCH="$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$dir/findings"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# Runs one target; prints its line and leaves "<name>.failed" beside its log on a finding.
run_one() {
  local name="$1" binary="$dir/fuzz/${1}_fuzz" log="$dir/findings/$1.log" status=0 runs
  rm -f "$dir/findings/$name.failed"
  if [ ! -x "$binary" ]; then
    echo "no fuzz target $name"; touch "$dir/findings/$name.failed"; return
  fi
  mkdir -p "$work/corpus/$name"
  cp -r "fuzz/corpus/$name/." "$work/corpus/$name/"
  "$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/findings/$name-" "$work/corpus/$name" > "$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "fuzz $name: FAILED (exit $status) after ${runs:-?} executions; log $log:"
    grep -v '^#[0-9]' "$log" | tail -n 60
    touch "$dir/findings/$name.failed"
  fi
}

targets="${FUZZ_TARGETS:-$(cd fuzz/corpus && ls)}"
running=0
for name in $targets; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run_one "$name" &
  running=$((running + 1))
done
wait
failed=()
for name in $targets; do
  [ -e "$dir/findings/$name.failed" ] && failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]}"
  exit 1
fi
