#!/usr/bin/env bash
# Builds the libFuzzer targets with the "fuzz" preset and runs each one for a bounded time
# on a fresh copy of its seed corpus. Exits non-zero when any target finds a fault; the
# input that shows it is kept under build-fuzz/fuzz-artifacts/<target>/.
#
# Usage: tools/run-fuzzers.sh [seconds per target, default 60]
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers -j "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
manifests=("$build"/tests/fuzz/*.fuzzer)
if [ ${#manifests[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi

failed=()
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
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzzers: findings in ${failed[*]}; inputs in $build/fuzz-artifacts" >&2
  exit 1
fi
echo "run-fuzzers: no findings"
