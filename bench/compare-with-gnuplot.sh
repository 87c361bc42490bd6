#!/usr/bin/env bash
# Side by side with gnuplot (Debian gnuplot-nox, needed by this script only), in one run:
#   - "Save graph..." as PNG at the default settings against gnuplot's png terminal saving the
#     same scatter, each per save inside one process;
#   - the whole process "orvanel --plot density --output x.png" (and .svg, .pdf), headless,
#     against gnuplot drawing the same scatter with axes and labels with its png, svg and
#     pdfcairo terminals;
#   - "--plot all" (linear and log) writing all 21 properties;
#   - and, from bench/graph, the redraw, SVG, PDF and 4x PNG times.
# Usage: bench/compare-with-gnuplot.sh [build folder]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Absolute, as the script works in a folder of its own: "build" means the caller's ./build.
build="$(cd "${1:-$root/build}" && pwd)"
orvanel="$build/app/orvanel"
graph_bench="$build/bench/graph/graph_bench"
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (Debian: gnuplot-nox)" >&2; exit 2; }
for program in "$orvanel" "$graph_bench"; do
  [ -x "$program" ] || { echo "build $program first: cmake --build --preset default" >&2; exit 2; }
done

RUNS=31          # whole-process runs of each program, alternating
SAVES=100        # PNG saves inside one gnuplot process
work="$(mktemp -d /tmp/orvanel-gnuplot-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The same data for both: the plotted series as the program exports it.
"$orvanel" --plot density --format csv --output density.csv

# gnuplot's scatter of the same size with axes and labels; OUTPUTS files in one process.
# TERMINAL picks the terminal and its file extension (png by default).
cat > scatter.gp <<'GP'
if (!exists("TERMINAL")) TERMINAL = "png"
if (TERMINAL eq "png") set terminal png size 441,397
if (TERMINAL eq "svg") set terminal svg size 441,397
if (TERMINAL eq "pdfcairo") set terminal pdfcairo size 12.35cm,11.12cm
extension = TERMINAL eq "pdfcairo" ? "pdf" : TERMINAL
set datafile separator ','
set xrange [-5:125]
set xlabel 'Atomic number Z'
set ylabel 'Density (g/ccm)'
do for [i=1:OUTPUTS] {
  set output sprintf('g%d.%s', i, extension)
  plot 'density.csv' using 1:4 every ::1 with points pt 4 notitle
}
GP

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Milliseconds of one whole-process run of the command line given.
run_ms() { local t0; t0=$(now); env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >/dev/null; echo $(( ($(now) - t0) / 1000 )); }

# Medians of whole-process runs per format, ours and gnuplot's. hyperfine, where installed,
# starts the programs itself; the shell loop's own cost (env, date) would otherwise weigh on
# a 4 ms process more than on a 25 ms one.
declare -A ours_us theirs_us
hyperfine_us() {
  hyperfine -N -w 3 -r "$RUNS" --export-json h.json "$@" >/dev/null 2>&1
  python3 -c 'import json; print("\n".join(str(int(r["median"] * 1e6)) for r in json.load(open("h.json"))["results"]))'
}
for pair in png:png svg:svg pdf:pdfcairo; do
  format=${pair%%:*}; terminal=${pair##*:}
  printf 'OUTPUTS = 1\nTERMINAL = "%s"\nload "scatter.gp"\n' "$terminal" > "$terminal.gp"
  if command -v hyperfine >/dev/null; then
    mapfile -t medians < <(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      bash -c "$(declare -f hyperfine_us); RUNS=$RUNS; hyperfine_us '$orvanel --plot density --output x.$format' 'gnuplot $terminal.gp'")
    ours_us[$format]=${medians[0]}; theirs_us[$format]=${medians[1]}
    continue
  fi
  ours=(); theirs=()
  for ((i = 0; i < RUNS; ++i)); do
    ours+=("$(run_ms "$orvanel" --plot density --output "x.$format")")
    theirs+=("$(run_ms gnuplot "$terminal.gp")")
  done
  ours_us[$format]=$(printf '%s\n' "${ours[@]}" | median)
  theirs_us[$format]=$(printf '%s\n' "${theirs[@]}" | median)
done
pdf_bytes=$(stat -c %s x.pdf); pdfcairo_bytes=$(stat -c %s g1.pdf)

# gnuplot's time per PNG save: many saves in one process, less one save's process.
many=(); one=()
for ((i = 0; i < 5; ++i)); do
  many+=("$(run_ms gnuplot -e "OUTPUTS=$((SAVES + 1))" scatter.gp)")
  one+=("$(run_ms gnuplot -e "OUTPUTS=1" scatter.gp)")
done
gnuplot_save_us=$(( ($(printf '%s\n' "${many[@]}" | median) - $(printf '%s\n' "${one[@]}" | median)) / SAVES ))

mkdir -p all-linear all-log
all_linear=(); all_log=()
if command -v hyperfine >/dev/null; then
  mapfile -t medians < <(RUNS=11 bash -c "$(declare -f hyperfine_us); RUNS=11; hyperfine_us '$orvanel --plot all --output all-linear' '$orvanel --plot all --log --output all-log'")
  all_linear=("${medians[0]}"); all_log=("${medians[1]}")
else
  for ((i = 0; i < 11; ++i)); do
    all_linear+=("$(run_ms "$orvanel" --plot all --output all-linear)")
    all_log+=("$(run_ms "$orvanel" --plot all --log --output all-log)")
  done
fi

bench_json="$work/graph.json"
QT_QPA_PLATFORM=offscreen "$graph_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$bench_json" 2>/dev/null
# Median real time of a benchmark, in microseconds.
bench_us() {
  python3 - "$bench_json" "$1" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
for r in runs:
    if r["name"] == sys.argv[2] + "_median":
        print(round(r["real_time"] * unit[r["time_unit"]], 1))
PY
}
save_us=$(bench_us SaveGraphPng/1)

ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
ms() { echo "$(($1 / 1000)).$(( ($1 % 1000) / 100 ))"; }
echo "Whole process, the density plot (median of $RUNS, headless), orvanel --plot against gnuplot:"
for pair in png:png svg:svg pdf:pdfcairo; do
  format=${pair%%:*}; terminal=${pair##*:}
  printf '  %-4s %6s ms  gnuplot %-8s %6s ms  ratio %s   (target <= 0.25)\n' "$format" "$(ms "${ours_us[$format]}")" \
    "$terminal" "$(ms "${theirs_us[$format]}")" "$(ratio "${ours_us[$format]}" "${theirs_us[$format]}")"
done
echo "  PDF size: orvanel $pdf_bytes bytes, gnuplot pdfcairo $pdfcairo_bytes bytes"
echo "Save graph as PNG, default settings, per save:"
echo "  Save graph...           ${save_us} us"
echo "  gnuplot png terminal    ${gnuplot_save_us} us"
echo "  ratio                   $(ratio "$save_us" "$gnuplot_save_us")   (target < 0.5)"
echo "--plot all, 21 files (median of 11):"
echo "  linear                  $(ms "$(printf '%s\n' "${all_linear[@]}" | median)") ms   (target <= 30)"
echo "  log                     $(ms "$(printf '%s\n' "${all_log[@]}" | median)") ms   (target <= 30)"
echo "In-process (bench/graph, medians):"
for name in UpdateDrawDensity/0 SameSegmentsStraightIntoPixels/0 UpdateDrawDensity/1 SameSegmentsStraightIntoPixels/1 \
            UpdateDrawDensityAtRatio2 WritePlotInMemory/png_1x WritePlotInMemory/png_4x WritePlotInMemory/svg \
            WritePlotInMemory/pdf SaveGraphPng/4 NearestPointLookup MarkWithMarksSet/0/iterations:300 \
            MarkWithMarksSet/1000/iterations:300; do
  printf '  %-34s %10s us\n' "$name" "$(bench_us "$name")"
done
echo "  UpdateDraw / floor: linear $(ratio "$(bench_us UpdateDrawDensity/0)" "$(bench_us SameSegmentsStraightIntoPixels/0)")," \
     "log $(ratio "$(bench_us UpdateDrawDensity/1)" "$(bench_us SameSegmentsStraightIntoPixels/1)")   (target <= 3)"
echo "  ratio 2 / ratio 1 redraw: $(ratio "$(bench_us UpdateDrawDensityAtRatio2)" "$(bench_us UpdateDrawDensity/0)")   (target < 4)"
echo "  4x PNG save / 1x PNG save: $(ratio "$(bench_us SaveGraphPng/4)" "$save_us")   (target < 16 x the 1x save before this work, 5.5 ms)"
