#!/usr/bin/env bash
# Checks that play.sh and test.sh, sharing build/, never leave it to run stale
# code, in either order. On a copy of the tree in a temporary folder, with the
# line the game prints as it reads its state file changed in the source:
#   1. play.sh builds, the line is changed, and test.sh must rebuild and fail
#      the unit tests that check the line;
#   2. after that test.sh, the line is changed again, and the game play.sh
#      builds must print the new line.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/shards-build-order.XXXXXX")
trap 'rm -rf "$work"' EXIT
tar -c --exclude='./build*' --exclude=./.git --exclude=./out . | tar -x -C "$work"
cd "$work"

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
SHARDS_BUILD_ONLY=1 ./play.sh >play1.log 2>&1 || fail "play.sh did not build" play1.log
plant "Cargando Estado... (1)"
if ./test.sh >test.log 2>&1; then
  fail "test.sh passed on a source whose unit tests must fail" test.log
fi
# The normal build's run must have failed them: test.sh stops there, before
# its sanitizer build.
grep -q "^Test project .*/build$" test.log && ! grep -q "^Test project .*/build-asan$" test.log &&
  grep -qE "^[[:space:]]*[0-9]+ - shell\.[A-Za-z0-9_/]+\.[A-Za-z0-9_/]+ \(Failed\)" test.log ||
  fail "test.sh's normal build did not fail the state file's unit tests" test.log

echo "check_build_order: test.sh, then play.sh on a changed source"
plant "Cargando Estado... (2)"
SHARDS_BUILD_ONLY=1 ./play.sh >play2.log 2>&1 || fail "play.sh did not build" play2.log
mkdir -p data
cp tests/scripts/player_save.txt data/datos.txt
echo "wait 100" >wait.txt
build/app/shards --headless --script wait.txt --data data >game.out 2>game.err || fail "the game did not run" game.err
grep -qxF "Cargando Estado... (2)" game.out || fail "the game play.sh built prints an old line" game.out
echo "check_build_order: both orders rebuilt the changed source"
