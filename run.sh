#!/usr/bin/env bash
# Installs what building and running need, builds Orvanel (in parallel, with Ninja) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run
exec ./build/app/orvanel "$@"
