#!/usr/bin/env bash
# Builds the screenshot tool and saves the windows' PNGs into docs/, headless.
# Usage: tools/take-screenshots.sh [build folder]   (default: build-screenshots)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-screenshots}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF
fi
cmake --build "$build" --target screenshots
mkdir -p "$root/docs"
# The windows as they first come up, whatever the settings of whoever takes the screenshots.
config=$(mktemp -d)
languages=$(mktemp -d)
trap 'rm -rf "$config" "$languages"' EXIT
export XDG_CONFIG_HOME="$config"
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots" "$root/docs"

# A few of the windows in German and French, for the README's languages section.
for language in de fr; do
  mkdir -p "$languages/$language"
  QT_QPA_PLATFORM=offscreen "$build/tools/screenshots" "$languages/$language" "$language" >/dev/null
done
cp "$languages/de/info-fe.png" "$root/docs/info-fe-de.png"
cp "$languages/fr/graph-window.png" "$root/docs/graph-window-fr.png"
echo "$root/docs/info-fe-de.png"
echo "$root/docs/graph-window-fr.png"
