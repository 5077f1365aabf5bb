# The steps the tests of the real window under Xvfb share, sourced by them: a work folder
# of their own (the current folder, removed at the end), failing with the reason, starting
# the program and finding its window, waiting for a text in the trace and for the end.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The system's display libraries (libdbus, the X11 drivers SDL loads) keep allocations
# past exit; our own code's leaks are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

fail() { echo "FAIL: $*"; cat err.txt 2>/dev/null; exit 1; }

# Starts the program (with the environment given before the call) and focuses its window:
# sets pid and wid.
start_window() {
  "$@" 2>err.txt &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Vistrano$' | head -n 1) || fail "no window"
  xdotool windowfocus --sync "$wid"
}

# Waits until a line of the trace holds the text (the program may be slow on a loaded
# machine); fails with the reason when none does in 20 s.
wait_for_trace() {
  for _ in $(seq 1 200); do
    grep -qF "$1" trace.txt 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$2"
}

# Waits for the program to end; returns its exit code.
finish() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "program still running"; }
  wait "$pid"
}
