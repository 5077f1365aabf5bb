#!/usr/bin/env bash
# The mouse in the real window under Xvfb: in a resized, letterboxed window a quick click
# on a menu title opens that menu, and closing the window ends the program with code 0.
# Usage: window_mouse_test.sh VISTRANO CLOSE_WINDOW  (run inside xvfb-run)
set -euo pipefail
program=$1
close_window=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*"; cat err.txt 2>/dev/null; exit 1; }

# Waits until the trace holds the line (the program may be slow on a loaded machine).
wait_for_trace() {
  for _ in $(seq 1 200); do
    grep -qxF "$1" trace.txt 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$2"
}

VISTRANO_TRACE=trace.txt "$program" 2>err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Vistrano$' | head -n 1) || fail "no window"
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key Return
wait_for_trace 'text 2 -0.7 0 0 "Körper   "' "no menu after the title screen"
# 1000x500 shows the 640x480 screen once, centred: its pixel (x, y) is at (180 + x, 10 + y).
xdotool windowsize --sync "$wid" 1000 500
sleep 0.5
# Pixel (450, 8) lies in the title box of Extras.
xdotool mousemove --window "$wid" 630 18
sleep 0.3
xdotool click 1
wait_for_trace 'text 5 -0.7 0 0 "Extras   "' "the Extras menu did not open"
wait_for_trace 'text 7 -0.7 0 2 "Undo      "' "the Extras entries are not shown"
"$close_window" Vistrano || fail "cannot close the window"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "program still running"; }
wait "$pid" || fail "exit code $? after closing the window"
echo "ok"
