#!/usr/bin/env bash
# Builds Mendfill (release) and starts it, optionally on a picture: ./run.sh [picture]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMENDFILL_TESTS=OFF -DMENDFILL_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec build/mendfill "$@"
