#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build -DGAVELON_BUILD_BENCH=OFF
exec build/tools/inspect/gavelon-inspect --help
