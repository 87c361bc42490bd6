#!/usr/bin/env bash
# Renders the program's icon (dist/icons/*.svg) to the PNG sizes the desktop installs; the
# 16-pixel one has an SVG of its own, drawn in whole pixels for that size.
# Run after changing an SVG and commit the PNGs; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "$0")/../dist/icons" && pwd)"
svg="$icons/io.github.orvanel.Orvanel.svg"
for size in 16 24 32 48 64 128 256; do
  source="$svg"
  [ -f "$icons/io.github.orvanel.Orvanel-$size.svg" ] && source="$icons/io.github.orvanel.Orvanel-$size.svg"
  rsvg-convert --width "$size" --height "$size" "$source" --output "$icons/io.github.orvanel.Orvanel-$size.png"
done
