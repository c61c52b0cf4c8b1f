#!/usr/bin/env bash
# One command from a fresh clone to a test run: install, build once with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (the same objects serve the fuzz
# targets), run every test, then each fuzz target for a short while.
# TANDELO_JOBS sets the parallel jobs (default: the number of cores); TANDELO_WERROR=ON makes
# any compiler warning stop the build (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TANDELO_JOBS:-$(nproc)}"
phase() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

phase "install"
bash scripts/install-deps.sh

phase "build"
# -O1 without debug information: the build is the slowest step on a small machine, and
# the sanitizers' reports still name the function and file.
CC=clang-14 CXX=clang++-14 bash scripts/build.sh build-tests -DTANDELO_BUILD_BENCH=OFF -DTANDELO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${TANDELO_WERROR:-OFF}"
if [ -z "${CCACHE_DISABLE+set}" ]; then
  ccache --show-stats 2>/dev/null | grep -E 'Hits|Misses' | head -n 3 || true
fi

phase "tests"
# A sanitizer report (leaks included) ends the test that made it; UBSan skips only the
# third-party reports that scripts/ubsan.supp names.
(cd build-tests &&
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/../scripts/ubsan.supp" \
  ctest --output-on-failure --parallel "$jobs" --timeout 900)

phase "fuzz"
FUZZ_BUILD_DIR=build-tests bash scripts/run-fuzz.sh
phase "done"
