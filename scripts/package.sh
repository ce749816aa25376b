#!/usr/bin/env bash
# Builds gavelon_VERSION_ARCH.deb in the project folder from an optimised build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAVELON_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target gavelon gavelon-inspect package_docs
(cd "$build" && cpack -G DEB)
mv "$build"/gavelon_*.deb .
ls gavelon_*.deb
