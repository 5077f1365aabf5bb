#!/usr/bin/env bash
# The mouse in the real window under Xvfb: in a resized, letterboxed window a quick click
# on a menu title opens that menu, and closing the window ends the program with code 0.
# Usage: window_mouse_test.sh VISTRANO CLOSE_WINDOW  (run inside xvfb-run)
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/../support/window_steps.sh"

VISTRANO_TRACE=trace.txt start_window "$program"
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
finish || fail "exit code $? after closing the window"
echo "ok"
