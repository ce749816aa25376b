#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: in an optimised build (with each
# benchmark's smoke run), twice more there with the date moved ahead, and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target briefly so that a
# regression is caught. Any failure or report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== optimised build"
bash scripts/build.sh build -DGAVELON_WERROR=ON -DGAVELON_BUILD_TESTS=ON -DGAVELON_BUILD_BENCH=ON
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

# The suite again with the calendar moved ahead (only the calendar: the monotonic clock and the
# files' times stay), into summer time in Europe and the United States and into the next
# winter, so that no test passes only in the season it was written in.
for ahead in 210d 395d; do
    echo "== optimised suite, the date moved $ahead ahead"
    FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 faketime -f "+$ahead" \
        ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600 \
        --label-exclude bench-smoke --exclude-regex '^package_'
done

echo "== sanitizer build"
bash scripts/build.sh build-asan -DGAVELON_WERROR=ON -DGAVELON_SANITIZE=ON -DGAVELON_BUILD_TESTS=ON \
    -DGAVELON_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

echo "== fuzzing, 20 s per target"
bash scripts/fuzz.sh 20
