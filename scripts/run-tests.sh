#!/usr/bin/env bash
# One command from a fresh clone to a test run: install, build, run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-tests -DTANDELO_BUILD_BENCH=OFF
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
