#!/usr/bin/env bash
# Renders the program's icon (dist/icons/*.svg) to the PNG sizes the desktop installs.
# Run after changing the SVG and commit the PNGs; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "$0")/../dist/icons" && pwd)"
svg="$icons/io.github.orvanel.Orvanel.svg"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$svg" --output "$icons/io.github.orvanel.Orvanel-$size.png"
done
