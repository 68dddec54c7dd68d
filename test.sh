#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

tools/configure.sh build
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

tools/configure.sh build-asan
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/../tools/lsan.supp" ctest --output-on-failure -j"$jobs")
