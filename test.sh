#!/usr/bin/env bash
# Installs what is missing, the test and fuzzing tools included, builds Orvanel and runs the
# whole test suite: the unit, UI and install tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets side by side for a bounded time. JOBS sets
# the parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs="${JOBS:-$(nproc)}"  # JOBS=6 ./test.sh on a shared machine

echo "== build and test"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== build and test with sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

if [ -x tools/run-fuzzers.sh ]; then
  echo "== fuzz"
  JOBS="$jobs" tools/run-fuzzers.sh
fi
