#!/usr/bin/env bash
# Runs clang-tidy with the tree's .clang-tidy files over every source of the program, the
# tests, the benchmarks and the tools that a build folder compiles (from its
# compile_commands.json), then prints each finding once as "file:line:column: message
# [check]". Exits 1 on any finding, 2 when clang-tidy or a build folder is missing.
#
# Usage: tools/check-tidy.sh [build folder]...   (default: build; JOBS sets the parallel runs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ $# -gt 0 ] || set -- build

if ! command -v clang-tidy >/dev/null; then
  echo "check-tidy: clang-tidy is missing: run tools/install-deps.sh test" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One "build folder<TAB>source" line per source of ours, each source once.
for build in "$@"; do
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "check-tidy: no $build/compile_commands.json: configure that build first" >&2
    exit 2
  fi
done
python3 - "$root" "$@" >"$work/units" <<'PY'
import json, os, re, sys
root, builds = sys.argv[1], sys.argv[2:]
ours = re.compile(r"(kit|common|data|plot|info|table|export|graph|app|tests|bench|tools)/.*\.cpp$")
seen = set()
for build in builds:
    for unit in json.load(open(os.path.join(build, "compile_commands.json"))):
        path = os.path.relpath(os.path.join(unit["directory"], unit["file"]), root)
        if ours.fullmatch(path) and path not in seen:
            seen.add(path)
            print(f"{build}\t{path}")
PY

# Each unit's findings into its own log; clang-tidy's own failure (a unit that does not
# parse, say) is a finding too.
tr '\n' '\0' <"$work/units" | xargs -0 -P "${JOBS:-$(nproc)}" -I{} bash -c '
  build="${1%%$(printf "\t")*}"; unit="${1#*$(printf "\t")}"
  log="$2/$(echo "$unit" | tr / _).log"
  clang-tidy -p "$build" --quiet "$unit" >"$log" 2>&1 || grep -q ": error: " "$log" ||
    echo "$unit:1:1: error: clang-tidy failed on this unit [check-tidy]" >>"$log"
' _ {} "$work"

cat "$work"/*.log | sed -E "s|^$root/||" |
  grep -E '^[^ :]+:[0-9]+:[0-9]+: (warning|error): ' |
  sed -E 's/: (warning|error): /: /; s/,-warnings-as-errors\]$/]/' | sort -u -t: -k1,1 -k2,2n -k3,3n -k4 >"$work/findings" || true
units=$(wc -l <"$work/units")
if [ -s "$work/findings" ]; then
  cat "$work/findings"
  echo "check-tidy: $(wc -l <"$work/findings") finding(s) in $units units; see .clang-tidy and docs/HACKING.md" >&2
  exit 1
fi
echo "check-tidy: $units units, no findings"
