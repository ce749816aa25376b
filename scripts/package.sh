#!/usr/bin/env bash
# Builds gavelon_VERSION_ARCH.deb in the project folder from an optimised build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package
# Only what the package holds, built in parallel here: cpack's own step before installing builds
# everything the folder has, one file at a time.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAVELON_BUILD_TESTS=OFF \
    -DGAVELON_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
mv "$build"/gavelon_*.deb .
ls gavelon_*.deb
