#!/usr/bin/env bash
# Configures a build folder with every option set, so whatever configured it
# last (play.sh, test.sh or cmake by hand) leaves nothing stale behind:
#   tools/configure.sh build       the game, its tests and benchmarks (RelWithDebInfo)
#   tools/configure.sh build-asan  the game and its tests under the address and
#                                  undefined-behaviour sanitizers (Debug)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  build)
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHARDS_TESTS=ON -DSHARDS_BENCH=ON -DSHARDS_SANITIZE=OFF) ;;
  build-asan)
    options=(-DCMAKE_BUILD_TYPE=Debug -DSHARDS_TESTS=ON -DSHARDS_BENCH=OFF -DSHARDS_SANITIZE=ON) ;;
  *)
    echo "usage: tools/configure.sh build|build-asan" >&2
    exit 2 ;;
esac
cmake -S . -B "$1" "${options[@]}" >/dev/null
