#!/usr/bin/env bash
# Configures and builds Tandelo in ./build (or the folder given as $1); further arguments go
# to CMake. TANDELO_JOBS sets the parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build "$dir" --parallel "${TANDELO_JOBS:-$(nproc)}"
