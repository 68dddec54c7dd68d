#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
# Extra arguments go to the game (for example --debug-view). The install and
# the build print on stderr, so stdout holds only the game's own lines.
# SHARDS_BUILD_ONLY=1 builds the game without starting it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh >&2
# build/ is configured exactly as test.sh configures it: neither script leaves
# it set up for the other to run stale code.
tools/configure.sh build
cmake --build build -j"$(nproc)" --target shards >&2
if [ "${SHARDS_BUILD_ONLY:-}" = 1 ]; then
  exit 0
fi
exec build/app/shards "$@"
