#!/usr/bin/env bash
# Checks that play.sh and test.sh, sharing build/, never leave it to run stale
# code, in either order. On a copy of the tree in a temporary folder, with the
# line the game prints as it reads its state file changed in the source:
#   1. play.sh builds, the line is changed, and test.sh must rebuild and fail
#      the unit tests that check the line;
#   2. after that test.sh, the line is changed again, and the game play.sh
#      builds must print the new line.
# With --here (CI, on a fresh checkout) it works in the tree itself, so that
# the test.sh after it reuses its build; the source is put back at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/shards-build-order.XXXXXX")
if [ "${1:-}" = --here ]; then
  cp shell/state.cpp "$work/state.cpp"
  trap 'cp "$work/state.cpp" shell/state.cpp; rm -rf "$work"' EXIT
else
  trap 'rm -rf "$work"' EXIT
  tar -c --exclude='./build*' --exclude=./.git --exclude=./out . | tar -x -C "$work"
  cd "$work"
fi
logs=$work

fail() {
  echo "check_build_order: $1 (its output: $2)" >&2
  tail -n 40 "$2" >&2
  exit 1
}

# Changes the state file's loading line in the source to $1.
plant() {
  sed -i "s/consoleLine(\"Cargando Estado[^\"]*\")/consoleLine(\"$1\")/" shell/state.cpp
  grep -qF "consoleLine(\"$1\")" shell/state.cpp || {
    echo "check_build_order: shell/state.cpp no longer prints \"Cargando Estado...\" as it reads the state file" >&2
    exit 1
  }
}

echo "check_build_order: play.sh, then test.sh on a changed source"
SHARDS_BUILD_ONLY=1 ./play.sh >"$logs/play1.log" 2>&1 || fail "play.sh did not build" "$logs/play1.log"
plant "Cargando Estado... (1)"
if ./test.sh >"$logs/test.log" 2>&1; then
  fail "test.sh passed on a source whose unit tests must fail" "$logs/test.log"
fi
# The normal build's run must have failed them: test.sh stops there, before
# its sanitizer build.
grep -q "^Test project .*/build$" "$logs/test.log" && ! grep -q "^Test project .*/build-asan$" "$logs/test.log" &&
  grep -qE "^[[:space:]]*[0-9]+ - shell\.[A-Za-z0-9_/]+\.[A-Za-z0-9_/]+ \(Failed\)" "$logs/test.log" ||
  fail "test.sh's normal build did not fail the state file's unit tests" "$logs/test.log"

echo "check_build_order: test.sh, then play.sh on a changed source"
plant "Cargando Estado... (2)"
SHARDS_BUILD_ONLY=1 ./play.sh >"$logs/play2.log" 2>&1 || fail "play.sh did not build" "$logs/play2.log"
mkdir -p "$logs/data"
cp tests/scripts/player_save.txt "$logs/data/datos.txt"
echo "wait 100" >"$logs/wait.txt"
build/app/shards --headless --script "$logs/wait.txt" --data "$logs/data" >"$logs/game.out" 2>"$logs/game.err" || fail "the game did not run" "$logs/game.err"
grep -qxF "Cargando Estado... (2)" "$logs/game.out" || fail "the game play.sh built prints an old line" "$logs/game.out"
echo "check_build_order: both orders rebuilt the changed source"
