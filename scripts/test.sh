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

# ctest runs one case per process; each test binary also runs whole in one
# process here, so no test leans on a fresh process (state left by another).
cd "$here"
failed=()
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
while IFS= read -r binary; do
  name="$(basename "$binary")"
  if RB_ASSETS="$here/assets" timeout 1800 "$binary" --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    echo "whole run passed: $name"
  else
    cat "$logs/$name.log"
    echo "whole run FAILED: $name"
    failed+=("$name")
  fi
done < <(find "$build/tests" -name '*_tests' -type f -executable | sort)
if ((${#failed[@]})); then
  echo "test binaries failing in one process: ${failed[*]}" >&2
  exit 1
fi
