#!/usr/bin/env bash
# Measures whole-process start-up (start, windows shown and painted, quit) and peak resident
# memory of Orvanel against a bare Qt program with 120 push buttons. Headless.
# Usage: tools/measure-startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
export QT_QPA_PLATFORM=offscreen
exec python3 - "$runs" "$build/bench/startup/bare_qt_startup_probe" "$build/bench/startup/orvanel_startup_probe" \
  "$build/bench/startup/loaded_startup_probe" <<'PY'
import os, resource, statistics, subprocess, sys, time

runs = int(sys.argv[1])
print(f"median wall time over {runs} runs, peak resident memory")
for program in sys.argv[2:]:
    subprocess.run([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    times, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        pid = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).pid
        _, status, usage = os.wait4(pid, 0)
        times.append((time.perf_counter() - start) * 1000)
        peaks.append(usage.ru_maxrss / 1024)
        if status != 0:
            sys.exit(f"{program} failed with status {status}")
    print(f"{os.path.basename(program):28s} {statistics.median(times):7.1f} ms  {max(peaks):6.1f} MiB")
PY
