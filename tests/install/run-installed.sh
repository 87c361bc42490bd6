#!/usr/bin/env bash
# Runs the installed tree that install-tree.sh made, headless: the program's command line
# without a display, the program's start-up, and its density plot against the golden image.
# Usage: run-installed.sh TREE GOLDEN.png CONFIGURED_FONT_DIR SAME_PIXELS
set -euo pipefail
tree=$1 golden=$2 configured=$3 same_pixels=$4
program="$tree/bin/orvanel"
skip=77

# Fonts at the configured prefix would be found first and prove nothing about the move.
if [ -e "$configured/plstnd5.fnt" ]; then
  echo "fonts are installed at the configured place $configured: cannot test a moved install"
  exit $skip
fi
# Only what a plain session has: no display, no font settings, no data folders of the build.
clean=(env -i "PATH=/usr/bin:/bin" "HOME=${HOME:-/tmp}")
for setting in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do  # a sanitizer build's own settings
  [ -n "${!setting:-}" ] && clean+=("$setting=${!setting}")
done

check() {  # check NAME EXPECTED_STATUS COMMAND...: the command's exit status must be as expected
  local name=$1 expected=$2
  shift 2
  local status=0
  "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "$name: exit status $status, expected $expected"
    cat "$work/out" "$work/err"
    exit 1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check "--version" 0 "${clean[@]}" "$program" --version
grep -q '^orvanel [0-9]' "$work/out" || { echo "--version printed: $(cat "$work/out")"; exit 1; }
check "--help" 0 "${clean[@]}" "$program" --help
grep -q -- '--version' "$work/out" || { echo "--help printed: $(cat "$work/out")"; exit 1; }
check "unknown option" 2 "${clean[@]}" "$program" --no-such-option
grep -q -- "--help" "$work/err" || { echo "unknown option said: $(cat "$work/err")"; exit 1; }

# The program runs until it is quit: give it time to build its windows, which load the
# fonts, then stop it. A font it cannot find is reported on standard error at once.
check "start-up" 124 "${clean[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$program"
if grep -q "Cannot open library file" "$work/err"; then
  echo "the installed program did not find its fonts:"
  cat "$work/err"
  exit 1
fi

# The graph as the graph window saves it, drawn by the installed program with no display.
check "density plot" 0 "${clean[@]}" "$program" --plot density --output "$work/density.png"
if ! QT_QPA_PLATFORM=offscreen "$same_pixels" "$work/density.png" "$golden"; then
  echo "the installed program's density plot differs from $golden"
  exit 1
fi
echo "the installed program starts headless and draws the golden density plot"
