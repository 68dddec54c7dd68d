#!/usr/bin/env bash
# The real game in its window on a virtual X server, clicked through as a new
# player would: the title, the main menu's options button, the language button
# and the Italian flag; then the window is closed, and the state file written
# on close must hold "it" as its language.
#
#   click_through.sh SHARDS CLOSE_WINDOW WORK_DIR
#
# Exits 0 when it held, 1 when it did not, and 77 (a skip) only when no X
# server can be started here.
set -euo pipefail

shards=$1
close_window=$2
work=$3
skip=77

rm -rf "$work"
mkdir -p "$work/data" "$work/home"

xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

command -v xdotool >/dev/null || { echo "xdotool is missing (tools/setup.sh installs it)"; exit 1; }
if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: no X server can be started here (Xvfb is not installed)"
    exit $skip
fi

# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "SKIPPED: no X server can be started here (Xvfb: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' '))"
    exit $skip
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# The game in its 960x640 window (twice the content area), with a documents
# folder and a home of its own, on X and without a sound card.
HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$shards" --data "$work/data" >"$work/stdout.log" 2>"$work/stderr.log" &
game_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^shards$' | head -n 1) || true
if [ -z "$window" ]; then
    echo "the game's window did not appear"
    cat "$work/stderr.log"
    exit 1
fi

# Clicks at content points, as window pixels (2 per content unit), each given
# time for the screen it opens to settle.
click() {
    local x=$1 y=$2 settle=$3 what=$4
    echo "click $what at content ($x, $y)"
    xdotool mousemove --window "$window" $((x * 2)) $((y * 2)) click 1
    sleep "$settle"
}
sleep 1                            # the title is built under the splash
click 240 160 2.2 "the title"      # a touch under the splash reaches it; the menu slides in
click 410 217 1.2 "options"
click 240 215 1.2 "language"
click 241 168 0.5 "the Italian flag"

"$close_window" "$window"
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game did not end when its window was closed"
    exit 1
fi
status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status"
    cat "$work/stderr.log"
    exit 1
fi

state="$work/data/datos.txt"
if [ ! -f "$state" ]; then
    echo "no state file was written on close"
    exit 1
fi
language=$(cut -d, -f2 "$state" | tr -d ' ')
if [ "$language" != "it" ]; then
    echo "the state file holds the language \"$language\", not \"it\":"
    head -c 200 "$state"
    echo
    exit 1
fi
echo "the state file written on close holds \"it\""
