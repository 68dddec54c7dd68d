#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
# Extra arguments go to the game (for example --debug-view).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHARDS_TESTS=OFF -DSHARDS_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target shards
exec build/app/shards "$@"
