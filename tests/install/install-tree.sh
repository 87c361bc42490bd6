#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under a prefix other than the configured one,
# copies the installed tree to a third place, and checks
# that every file is there and that none holds a path of the source or build tree.
# Usage: install-tree.sh BUILD_DIR SOURCE_DIR WORK_DIR PREFIX [paths|no-paths]
# no-paths leaves out the path check, for sanitizer builds: their reports name source files.
set -euo pipefail
build=$1 source=$2 work=$3 prefix=$4 paths=${5:-paths}

rm -rf "$work"
DESTDIR="$work/destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
tree="$work/tree"
cp -a "$work/destdir$prefix" "$tree"

id=io.github.orvanel.Orvanel
expected=(
  bin/orvanel
  share/orvanel/plstnd5.fnt share/orvanel/plxtnd5.fnt
  share/orvanel/translations/orvanel_de.qm share/orvanel/translations/orvanel_fr.qm
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/orvanel.1
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if [ ! -f "$tree/$file" ]; then
    echo "not installed: $file"
    status=1
  fi
done

# The build folder lies inside the source folder here; look for both all the same.
[ "$paths" = paths ] || exit $status
for path in "$source" "$(cd "$build" && pwd)"; do
  if holders=$(grep -rlF -- "$path" "$tree"); then
    echo "installed files holding the path $path:"
    echo "$holders"
    status=1
  fi
done
exit $status
