#!/usr/bin/env bash
# Keyboard and mouse in the real window under Xvfb: the program leaves the pointer where
# the hand put it, the wheel enlarges in Ansicht > Größe, a drag turns the scene in
# Drehen and the right button undoes it, a press ends when the focus goes elsewhere,
# keys choose in the menu while the mouse is there, and Beenden and closing the window with unsaved work ask "Änderungen
# speichern?" before the program ends, and Esc there stays.
# Usage: window_input_test.sh VISTRANO CLOSE_WINDOW  (run inside xvfb-run)
set -euo pipefail
program=$1
close_window=$2
figures=$(cd "$(dirname "$0")/../../figures" && pwd)
source "$(dirname "$0")/../support/window_steps.sh"
cp "$figures/cube.fig" .

# The screen's pixel (x, y): the 1000x500 window shows the 640x480 screen once, centred.
at() { xdotool mousemove --window "$wid" $((180 + $1)) $((10 + $2)); sleep 0.2; }
click_at() { at "$1" "$2"; xdotool click 1; sleep 0.5; }

picture() { xwd -id "$wid" -silent | convert xwd:- -crop 500x430+320+50 "$1"; }
blue_pixels() {
  xwd -id "$wid" -silent | convert xwd:- -fill black +opaque 'rgb(0,0,255)' \
    -fill white -opaque 'rgb(0,0,255)' -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The picture without the locator's black cross, which follows the pointer.
scene() { picture "$1"; convert "$1" -fill white -opaque black "$1"; }
# Waits until two looks at the window, 0.3 s apart, show the same picture.
settled() {
  for _ in $(seq 1 30); do
    picture a.png; sleep 0.3; picture b.png
    [ "$(compare -metric AE a.png b.png null: 2>&1)" = 0 ] && return 0
  done
  fail "the picture does not settle"
}

VISTRANO_TRACE=trace.txt start_window "$program"
xdotool windowsize --sync "$wid" 1000 500
sleep 0.5
xdotool key Return
wait_for_trace 'text 2 -0.7 0 0 "Körper   "' "no menu after the title screen"

# 1. Laden: the list's request puts the locator's cursor in the prompt area; the pointer
# stays on the entry that was clicked.
click_at 40 55
wait_for_trace '"cube.fig    "' "no file list"
eval "$(xdotool getmouselocation --shell)"
before="$X,$Y"
sleep 0.5
eval "$(xdotool getmouselocation --shell)"
[ "$X,$Y" = "$before" ] || fail "the pointer moved from $before to $X,$Y"
wx=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^X=//p')
wy=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^Y=//p')
[ "$X,$Y" = "$((wx + 220)),$((wy + 65))" ] || fail "the pointer is at $X,$Y, not on Laden"
click_at 40 268

# 2. Ansicht > Größe: two notches away from the user enlarge, Ok keeps it.
click_at 320 8
click_at 40 55
settled
small=$(blue_pixels)
at 380 260
xdotool click 4 click 4
sleep 0.5
settled
large=$(blue_pixels)
echo "blue pixels before the wheel: $small, after: $large"
[ "$large" -gt "$small" ] || fail "the wheel did not enlarge"
click_at 10 473

# 3. Drehen: a drag turns the scene, the right button puts it back.
click_at 40 91
settled
cp a.png before.png
at 500 260
xdotool mousedown 1
for x in 510 520 530 540; do at "$x" 260; done
xdotool mouseup 1
sleep 0.5
settled
[ "$(compare -metric AE a.png before.png null: 2>&1)" != 0 ] || fail "the drag did not turn"
at 500 300
xdotool click 3
sleep 0.5
settled
[ "$(compare -metric AE a.png before.png null: 2>&1)" = 0 ] || fail "Undo did not put it back"

# 3b. A press held while another window takes the focus ends there: its release, made
# outside, never reaches the window, and the pointer over the picture turns nothing.
click_at 40 91
settled
at 400 260
xdotool mousedown 1
for x in 410 420 430; do at "$x" 260; done
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
sleep 0.3
xdotool mousemove 1300 900 mouseup 1
xdotool windowfocus --sync "$wid"
at 400 200
settled
scene held.png
for x in 380 360 340 320; do at "$x" 180; done
settled
scene after.png
[ "$(compare -metric AE held.png after.png null: 2>&1)" = 0 ] ||
  fail "the button stayed down after the focus went elsewhere"
at 500 300
xdotool click 3
sleep 0.5
settled

# 4. Keys with the mouse present: back to Körper, B for Beenden, J; the enlarged cube is
# unsaved, so the program asks; Esc stays.
# One key at a time: the menu drops keys typed before it waits, so keys sent at once
# could be lost on a slow machine.
for k in Left Left b j; do
  xdotool key "$k"
  sleep 0.7
done
wait_for_trace '"speichern?"' "Beenden did not ask about the unsaved work"
xdotool key Escape
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after Esc"
: > trace.txt

# 5. Closing the window with the enlarged cube unsaved asks first; Esc stays (one close
# is one question, whatever events the window system sends for it); asked again, Nein
# ends.
"$close_window" Vistrano || fail "cannot close the window"
wait_for_trace '"speichern?"' "no question about the unsaved work"
kill -0 "$pid" 2>/dev/null || fail "the program ended without asking"
xdotool key Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended after Esc in the question on closing"
: > trace.txt
"$close_window" Vistrano || fail "cannot close the window"
wait_for_trace '"speichern?"' "no question on closing the window again"
xdotool key n
finish || fail "exit code $? after Nein"
echo "window input test passed"
