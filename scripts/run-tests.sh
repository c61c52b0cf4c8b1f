#!/usr/bin/env bash
# One command from a fresh clone to a test run: install, build, run every test; then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-tests -DTANDELO_BUILD_BENCH=OFF
(cd build-tests && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

# A sanitizer report (leaks included) ends the test that made it; UBSan skips only the
# third-party reports that scripts/ubsan.supp names.
# Without debug information: the sanitizer build is the slowest step on a small machine.
bash scripts/build.sh build-asan -DTANDELO_BUILD_BENCH=OFF -DTANDELO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Release
(cd build-asan &&
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/../scripts/ubsan.supp" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 900)

bash scripts/run-fuzz.sh
