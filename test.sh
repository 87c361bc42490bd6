#!/usr/bin/env bash
# Installs what is missing, the test and fuzzing tools included, checks the house rules and
# runs the whole test suite:
#   format    every C++ source against .clang-format (tools/check-format.sh)
#   tidy      clang-tidy with the tree's .clang-tidy over the program, tests, benchmarks,
#             tools and fuzz targets (tools/check-tidy.sh); it needs only the compile
#             commands, so it runs beside the other stages, at low priority
#   gcc       the whole tree built with gcc, warnings as errors, and its tests
#   clang     the whole tree built with clang, warnings as errors, under AddressSanitizer and
#             UndefinedBehaviorSanitizer, and the same tests again
#   fuzz      the fuzz targets side by side for a bounded time (tools/run-fuzzers.sh)
# JOBS sets the parallel jobs of each stage (default: all cores). The first stage that fails
# ends the run with its name; the time of each stage is shown as it ends.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs="${JOBS:-$(nproc)}" # JOBS=6 ./test.sh on a shared machine
started=$SECONDS

# stage NAME COMMAND...: runs the command, then says how long it took, or that it failed.
stage() {
  local name="$1" begun=$SECONDS
  shift
  echo "== $name"
  if ! "$@"; then
    echo "test.sh: FAILED: $name" >&2
    exit 1
  fi
  echo "== $name: $((SECONDS - begun)) s"
}

stage "format" tools/check-format.sh

configure() {
  local pids=() preset status=0
  for preset in default sanitize fuzz; do
    cmake --preset "$preset" >/dev/null &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}
stage "configure" configure

tidy_log="$(mktemp)"
tidy_time="$(mktemp)"
# In a session of its own, so that a failing stage can stop it with all its clang-tidy runs.
setsid bash -c 'begun=$SECONDS; status=0
  JOBS="$1" nice -n 10 tools/check-tidy.sh build build-fuzz >"$2" 2>&1 || status=$?
  echo "$((SECONDS - begun))" >"$3"; exit $status' _ "$jobs" "$tidy_log" "$tidy_time" &
tidy_pid=$!
trap 'kill -- -"$tidy_pid" 2>/dev/null || true; rm -f "$tidy_log" "$tidy_time"' EXIT

stage "gcc build" cmake --build --preset default -j "$jobs"
# No build runs beside the test runs (tidy does, at low priority): the real alerts wait on a
# window manager with time limits, which a build beside them made them miss.
stage "gcc tests" ctest --preset default -j "$jobs"
stage "clang build (sanitizers)" cmake --build --preset sanitize -j "$jobs"
stage "clang tests (sanitizers)" ctest --preset sanitize -j "$jobs"
stage "fuzz" env JOBS="$jobs" tools/run-fuzzers.sh

echo "== tidy (beside the stages above)"
if ! wait "$tidy_pid"; then
  cat "$tidy_log"
  echo "test.sh: FAILED: tidy" >&2
  exit 1
fi
cat "$tidy_log"
echo "== tidy: $(cat "$tidy_time") s"
echo "== all checks passed in $((SECONDS - started)) s"
