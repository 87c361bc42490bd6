#!/usr/bin/env bash
# The kit's cost per window on X: an info window against plain Qt widgets of the same
# content (info_window_cost), on a virtual X display with a window manager, as users run it.
# Usage: bench/info/window-cost.sh [build folder] [rounds]
set -euo pipefail
build="${1:-build}"
rounds="${2:-100}"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$build/bench/info/info_window_cost" "$rounds"
