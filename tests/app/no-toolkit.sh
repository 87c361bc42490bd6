#!/usr/bin/env bash
# --plot and --map write PNG, SVG, PDF and CSV without loading the toolkit: neither the program's own
# links (ldd) nor what the dynamic linker loads while it runs (LD_DEBUG=files) name a Qt
# library. A JPEG does load it, which shows that the check sees a loaded toolkit.
# Usage: no-toolkit.sh ORVANEL
set -euo pipefail
orvanel="$1"
work="$(mktemp -d /tmp/orvanel-no-toolkit-XXXXXX)"
trap 'rm -rf "$work"' EXIT
status=0

if ldd "$orvanel" | grep -i 'libQt'; then
  echo "FAIL: $orvanel links the toolkit" >&2
  status=1
fi
loaded() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files "$orvanel" "$@" 2>&1 >/dev/null | grep -c 'file=.*libQt6' || true; }
for format in png svg pdf csv; do
  count=$(loaded --plot density --mark Fe,Au --output "$work/plot.$format")
  if [ "$count" != 0 ] || [ ! -s "$work/plot.$format" ]; then
    echo "FAIL: --plot to $format loaded $count toolkit libraries or wrote nothing" >&2
    status=1
  fi
done
# The periodic map likewise, of a property and of the states.
for format in png svg pdf csv; do
  for map in "density --log" "state --temperature 1000"; do
    # shellcheck disable=SC2086 # the map and its option are two words each
    count=$(loaded --map $map --output "$work/map.$format")
    if [ "$count" != 0 ] || [ ! -s "$work/map.$format" ]; then
      echo "FAIL: --map $map to $format loaded $count toolkit libraries or wrote nothing" >&2
      status=1
    fi
  done
done
count=$(loaded --plot all --output "$work")
[ "$count" = 0 ] || { echo "FAIL: --plot all loaded the toolkit" >&2; status=1; }
count=$(loaded --plot density --output "$work/plot.jpeg")
[ "$count" != 0 ] || { echo "FAIL: a JPEG was written without the toolkit's translator?" >&2; status=1; }
exit $status
