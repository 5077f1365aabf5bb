#!/usr/bin/env bash
# The real window under Xvfb: the screen layout appears after the title screen, the
# keyboard reaches the menu, and the program ends with exit code 0 when its window is
# closed or when Körper > Beenden is answered with "j". On the 1600x1200 display the
# window is 1280x960: the VGA screen doubled, the hires screen (WSTYPE=hires) as it is.
# Usage: window_test.sh VISTRANO CLOSE_WINDOW  (run inside xvfb-run)
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/../support/window_steps.sh"

start() {
  VISTRANO_MOUSE=off start_window "$program"
  sleep 0.5
}

# Number of pixels of the window in the given colour.
count_colour() {
  xwd -id "$wid" -silent | convert xwd:- -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits (at most 20 s) until the window shows more than MIN pixels of COLOUR, the same
# number twice in a row; prints the count. A slow start under load is no failure, a
# screen that never comes is.
wait_for_colour() {
  local count=0 last=-1
  for _ in $(seq 1 100); do
    count=$(count_colour "$1")
    [ "$count" -gt "$2" ] && [ "$count" -eq "$last" ] && break
    last=$count
    sleep 0.2
  done
  echo "$count"
}

orange='rgb(255,102,0)'
blue='rgb(0,0,255)'

# 1. Layout, then closing the window.
start
size=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x)
echo "window: $size"
[ "$size" = 1280x960 ] || fail "a window of $size"
xdotool key space
frames=$(wait_for_colour "$orange" 2000)
texts=$(wait_for_colour "$blue" 500)
echo "orange pixels: $frames, blue pixels: $texts"
[ "$frames" -gt 2000 ] || fail "no frames of the screen layout"
[ "$texts" -gt 500 ] || fail "no menu texts"
"$close_window" Vistrano || fail "cannot ask the window to close"
finish || fail "exit code $? after closing the window"

# 2. Körper > Beenden with the keyboard, answered "j". Each key waits until the screen
# shows that the program is ready for it: the menu waits, flushing keys typed before.
start
xdotool key space
wait_for_colour "$orange" 2000 >/dev/null
menu=$(wait_for_colour "$blue" 500)
xdotool key b
question=$(wait_for_colour "$blue" "$menu")
echo "blue pixels with the menu: $menu, with the question: $question"
[ "$question" -gt "$menu" ] || fail "no question after Beenden"
xdotool key j
finish || fail "exit code $? after Beenden"
echo "window test passed"
