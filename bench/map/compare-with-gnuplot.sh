#!/usr/bin/env bash
# Side by side with gnuplot (Debian gnuplot-nox, needed by this script only): the whole process
# "orvanel --map density --output x.svg" against gnuplot drawing the same 118 densities as a
# heat map of the table (a matrix "with image" in viridis, the symbols as labels, a colour
# box) into an SVG of the same size; and, for scale, the program's process floor (--version).
# Usage: bench/map/compare-with-gnuplot.sh [build folder]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
orvanel="$build/app/orvanel"
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (Debian: gnuplot-nox)" >&2; exit 2; }
[ -x "$orvanel" ] || { echo "build $orvanel first: cmake --build --preset default" >&2; exit 2; }

RUNS=41 # whole-process runs of each, alternating
work="$(mktemp -d /tmp/orvanel-map-gnuplot-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The same values for both, as the program exports them, laid out as the table stands.
"$orvanel" --map density --format csv --output density.csv
python3 - <<'PY'
import csv
rows = [[1] + [0] * 16 + [2], [3, 4] + [0] * 10 + list(range(5, 11)), [11, 12] + [0] * 10 + list(range(13, 19)),
        list(range(19, 37)), list(range(37, 55)), [55, 56, 57] + list(range(72, 87)),
        [87, 88, 89] + list(range(104, 119)), [0] * 3 + list(range(58, 72)) + [0], [0] * 3 + list(range(90, 104)) + [0]]
table = {int(r["Z"]): r for r in csv.DictReader(open("density.csv"))}
with open("grid.dat", "w") as grid, open("labels.dat", "w") as labels:
    for y, row in enumerate(rows):
        grid.write(" ".join((table[z]["Density"] or "NaN") if z else "NaN" for z in row) + "\n")
        for x, z in enumerate(row):
            if z:
                labels.write(f"{x} {y} {table[z]['Symbol']}\n")
PY
cat > map.gp <<'GP'
set terminal svg size 651,350
set output 'g.svg'
set yrange [8.5:-0.5]
set xrange [-0.5:17.5]
unset xtics; unset ytics
set palette defined (0 '#440154', 0.25 '#3b528b', 0.5 '#21918c', 0.75 '#5ec962', 1 '#fde725')
set cblabel 'Density (g/ccm)'
plot 'grid.dat' matrix with image notitle, 'labels.dat' using 1:2:3 with labels notitle
GP

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
run_us() { local t0; t0=$(now); env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >/dev/null 2>&1; echo $(( ($(now) - t0) / 1000 )); }

ours=(); theirs=(); floor=()
for ((i = 0; i < RUNS; ++i)); do
  ours+=("$(run_us "$orvanel" --map density --output x.svg)")
  theirs+=("$(run_us gnuplot map.gp)")
  floor+=("$(run_us "$orvanel" --version)")
done
ours_us=$(printf '%s\n' "${ours[@]}" | median)
theirs_us=$(printf '%s\n' "${theirs[@]}" | median)
floor_us=$(printf '%s\n' "${floor[@]}" | median)
awk -v ours="$ours_us" -v theirs="$theirs_us" -v floor="$floor_us" -v runs="$RUNS" 'BEGIN {
  printf "orvanel --map density --output x.svg  %7.2f ms  (median of %d)\n", ours / 1000, runs
  printf "gnuplot, same heat map as SVG        %7.2f ms\n", theirs / 1000
  printf "orvanel --version (process floor)    %7.2f ms\n", floor / 1000
  printf "ratio orvanel / gnuplot              %7.2f   (target <= 0.5)\n", ours / theirs
}'
