#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
bash scripts/deps.sh --run
# Only the programs: the tests, the sample eBay and the benchmarks are the test command's.
bash scripts/build.sh build -DGAVELON_BUILD_TESTS=OFF -DGAVELON_BUILD_BENCH=OFF
exec build/src/ui/app/gavelon "$@"
