#!/usr/bin/env bash
# Click to painted on X, Orvanel against gperiodic: a click on iron's button in each program's
# table opens its info window; click_to_painted times each click until that window is painted
# on the screen and closes it again. The two programs take turns in blocks on one virtual
# display with a window manager (Xvfb, openbox).
# Usage: bench/info/click-to-painted.sh [build folder] [rounds per block] [blocks]
set -euo pipefail
build="${1:-build}"
rounds="${2:-10}"
blocks="${3:-3}"
clicker="$build/bench/info/click_to_painted"
command -v gperiodic >/dev/null || { echo "click-to-painted: needs gperiodic (Debian package gperiodic)" >&2; exit 2; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=""
trap 'kill $program "${wm:-}" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

# block NAME TITLE DX DY COMMAND...: starts the program, clicks DX,DY into its window titled
# TITLE, prints the medians of the block's rounds (painted, mapped), and quits the program.
block() {
  local name="$1" title="$2" dx="$3" dy="$4"
  shift 4
  "$@" >/dev/null 2>&1 &
  program=$!
  local window
  window="$(xdotool search --sync --onlyvisible --name "$title" | head -1)"
  sleep 1
  local x y
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  echo "$name $("$clicker" $((x + dx)) $((y + dy)) "$rounds")"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}

results="$(mktemp)"
for _ in $(seq "$blocks"); do
  QT_QPA_PLATFORM=xcb block orvanel '^OrvanelApp$' 271 124 "$build/app/orvanel" | tee -a "$results"
  block gperiodic '^GPeriodic$' 398 204 gperiodic | tee -a "$results"
done
python3 - "$results" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    name, painted, mapped = line.split()
    times.setdefault(name, []).append((float(painted), float(mapped)))
median = {name: [statistics.median(column) for column in zip(*rows)] for name, rows in times.items()}
(o, om), (g, gm) = median["orvanel"], median["gperiodic"]
print(f"click to painted, median of the blocks: orvanel {o:.2f} ms, gperiodic {g:.2f} ms, ratio {o / g:.2f}")
print(f"of which click to mapped by the window manager: orvanel {om:.2f} ms, gperiodic {gm:.2f} ms")
PY
rm -f "$results"
