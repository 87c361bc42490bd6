#!/usr/bin/env bash
# Starts the program under a headless Wayland compositor (weston) and reads what it tells the
# compositor: both windows made, titled, and given the desktop entry's id as application id.
# Usage: wayland-run.sh ORVANEL_BINARY APPLICATION_ID
# Skipped (77) where weston or the toolkit's Wayland plugin is not installed.
set -euo pipefail
program=$1 id=$2
skip=77
wait_seconds=15

if ! command -v weston >/dev/null; then
  echo "SKIP: weston not found (tools/install-deps.sh test installs it)"
  exit $skip
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "SKIP: the toolkit's Wayland plugin is not installed (qt6-wayland)"
  exit $skip
fi

runtime=$(mktemp -d)  # mktemp makes it private (0700), as the compositor requires
compositor="" client=""
cleanup() {
  [ -n "$client" ] && kill "$client" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Only the compositor as display: no X server to fall back on.
session=(env -u DISPLAY -u QT_QPA_PLATFORM "XDG_RUNTIME_DIR=$runtime" "XDG_CONFIG_HOME=$runtime/config")
"${session[@]}" weston --backend=headless-backend.so --socket=orvanel-0 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq $((wait_seconds * 10))); do
  [ -S "$runtime/orvanel-0" ] && break
  sleep 0.1
done
if [ ! -S "$runtime/orvanel-0" ]; then
  echo "weston did not start:"; cat "$runtime/weston.log"; exit 1
fi

# The client's side of the protocol, as the toolkit sends it.
"${session[@]}" WAYLAND_DISPLAY=orvanel-0 WAYLAND_DEBUG=client "$program" >"$runtime/client.log" 2>&1 &
client=$!
expected=("set_title(\"OrvanelApp Graphs\")" "set_title(\"OrvanelApp\")")
for _ in $(seq $((wait_seconds * 10))); do
  [ "$(grep -c "set_app_id(\"$id\")" "$runtime/client.log")" -ge 2 ] && break
  kill -0 "$client" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$client" 2>/dev/null; then
  status=0
  wait "$client" || status=$?
  client=""
  echo "the program ended with status $status under weston:"; grep -v '^\[' "$runtime/client.log" | tail -20
  exit 1
fi
failed=0
for title in "${expected[@]}"; do
  grep -q "xdg_toplevel@[0-9]*\.$title" "$runtime/client.log" || { echo "no window $title"; failed=1; }
done
ids=$(grep -o 'set_app_id("[^"]*")' "$runtime/client.log" | sort | uniq -c)
if [ "$(grep -c "set_app_id(\"$id\")" "$runtime/client.log")" -ne 2 ] || [ "$(echo "$ids" | wc -l)" -ne 1 ]; then
  echo "application ids: ${ids:-none}, expected $id for both windows"; failed=1
fi
[ $failed -eq 0 ] && echo "two windows under weston, application id $id"
exit $failed
