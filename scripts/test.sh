#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${RB_TEST_BUILD_DIR:-$here/build/test}"
jobs="$(nproc 2>/dev/null || echo 4)"
cmake -S "$here" -B "$build" -DRB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DRB_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export RB_LOG_LEVEL="${RB_LOG_LEVEL:-error}"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
