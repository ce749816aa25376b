#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an optimised build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then runs each fuzz target briefly so
# that a regression is caught. Any failure or report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== optimised build"
bash scripts/build.sh build -DGAVELON_WERROR=ON
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

echo "== sanitizer build"
bash scripts/build.sh build-asan -DGAVELON_WERROR=ON -DGAVELON_SANITIZE=ON \
    -DGAVELON_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

echo "== fuzzing, 20 s per target"
bash scripts/fuzz.sh 20
