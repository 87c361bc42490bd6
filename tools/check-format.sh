#!/usr/bin/env bash
# Checks every C++ source of the tree against .clang-format, tracked or new (what git
# ignores is left out): one "file:line:column" line per place that is off, then the files
# to run clang-format -i on. Exits 1 when any file is off, 2 when clang-format is missing.
#
# Usage: tools/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing: run tools/install-deps.sh test" >&2
  exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                       while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
                       sed 's|^\./||' | sort)
fi

report="$(printf '%s\0' "${files[@]}" | xargs -0 -P "${JOBS:-4}" -n 16 clang-format --dry-run 2>&1 || true)"
findings="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' <<<"$report" || true)"
if [ -n "$findings" ]; then
  sed -E 's/: (warning|error): .*/: off the .clang-format style/' <<<"$findings" | sort -t: -k1,1 -k2,2n -u
  off="$(cut -d: -f1 <<<"$findings" | sort -u)"
  echo "check-format: $(wc -l <<<"$off") file(s) off .clang-format; fix them with:" >&2
  echo "  clang-format -i $(tr '\n' ' ' <<<"$off")" >&2
  exit 1
fi
if [ -n "$report" ]; then
  echo "$report" >&2
  echo "check-format: clang-format failed" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files in the .clang-format style"
