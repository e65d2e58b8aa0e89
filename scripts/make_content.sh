#!/usr/bin/env bash
# Builds rb_make_content and regenerates the demo content into assets/.
# Everything is made from fixed seeds: running it twice gives the same files.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build-content}"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DRB_TESTS=OFF -DRB_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$BUILD" --target rb_make_content -j"$(nproc)"
"$BUILD/app/tools/rb_make_content" assets "$@" >/dev/null
echo "demo content written to assets/"
