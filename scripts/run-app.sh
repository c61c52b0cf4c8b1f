#!/usr/bin/env bash
# One command from a fresh clone to a running window: install, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DTANDELO_BUILD_TESTS=OFF -DTANDELO_BUILD_BENCH=OFF
exec ./build/src/tandelo "$@"
