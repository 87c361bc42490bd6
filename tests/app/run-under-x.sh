#!/bin/sh
# Runs a test program on a virtual X server of its own with a window manager, as the
# toolkit's real alert boxes need: Xvfb, openbox, and xdotool for the X server's input.
# Exits 77 (skipped) with a message when one of them is not installed.
set -u
for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (tools/install-deps.sh test installs it)"
        exit 77
    fi
done
scratch=$(mktemp -d)
trap 'kill "$wm" "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT INT TERM
# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
    echo "Xvfb did not start:"; cat "$scratch/xvfb.log"
    exit 1
fi
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm=$!
# openbox owns the screen once it has set its supporting window and says what it supports;
# before that, a window it is asked to activate stays where it is.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'
}
for _ in $(seq 400); do
    wm_ready && break
    sleep 0.05
done
if ! wm_ready; then
    echo "openbox did not take the screen:"; cat "$scratch/openbox.log"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
