#!/usr/bin/env bash
# Builds the libFuzzer targets with the "fuzz" preset (optimised, with the address and
# undefined-behaviour sanitizers) and runs them side by side, each for the same bounded time
# on a fresh copy of its seed corpus. Exits non-zero when any target finds a fault; the
# input that shows it is kept under build-fuzz/fuzz-artifacts/<target>/.
#
# Usage: tools/run-fuzzers.sh [seconds per target, default 40]
set -euo pipefail
seconds="${1:-40}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers -j "${JOBS:-$(nproc)}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
manifests=("$build"/tests/fuzz/*.fuzzer)
if [ ${#manifests[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi

# Start every target with its own corpus and log, then wait for all of them.
names=()
pids=()
for manifest in "${manifests[@]}"; do
  # First line: the executable; then one seed file or folder per line.
  mapfile -t lines <"$manifest"
  target="${lines[0]}"
  name="$(basename "$target")"
  corpus="$work/$name"
  artifacts="$build/fuzz-artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  for seed in "${lines[@]:1}"; do
    if [ -d "$seed" ]; then
      cp -R "$seed"/. "$corpus"/
    elif [ -f "$seed" ]; then
      cp "$seed" "$corpus"/
    elif [ -n "$seed" ]; then
      echo "run-fuzzers: $name: seed $seed is missing" >&2
      exit 1
    fi
  done
  echo "== $name: ${seconds}s on $(find "$corpus" -type f | wc -l) seeds"
  "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" >"$work/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done

failed=()
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    echo "== $name: $(grep -E '^stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}') inputs, no findings"
  else
    echo "== $name: FINDING; its log:" >&2
    tail -n 60 "$work/$name.log" >&2
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzzers: findings in ${failed[*]}; inputs in $build/fuzz-artifacts" >&2
  exit 1
fi
echo "run-fuzzers: no findings"
