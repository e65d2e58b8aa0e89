#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer and runs every test; builds the whole tree once
# more without unity batches; then builds the game, its tools and benchmarks
# in Release and runs the app tests there. Warnings fail every build. Each
# phase prints its wall time.
#   RB_TEST_BUILD_DIR     the sanitizer build (default build/test)
#   RB_RELEASE_BUILD_DIR  the Release build (default build/release)
#   RB_SKIP_RELEASE=1     leaves the Release build out
#   RB_TEST_JOBS          parallel jobs (default: one a core)
#   RB_TIDY=recorded|changed|all|off  the static checks of .clang-tidy over the
#                         sources changed since the tidy-clean commit recorded
#                         in scripts/tidy-clean, over those changed against
#                         main (the default), over every source, or not at all
#                         (scripts/tidy.sh)
#   RB_FORMAT_CHECK=0     skips the house-style check (by default any C++ file
#                         not formatted as scripts/format.sh would fails the run)
#   RB_TEST_MODE=cases    one CTest test a case (default: shuffled shards of
#                         each binary, see tests/CMakeLists.txt)
#   RB_DROP_TREES=1       removes each build tree once its tests passed, so the
#                         machine holds one tree at a time (CI: the sanitizer
#                         tree alone is near 10 GB)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/phase.sh
source "$here/scripts/phase.sh"
phase setup bash "$here/scripts/setup.sh"
if [[ "${RB_FORMAT_CHECK:-1}" == 1 ]]; then
  phase format bash "$here/scripts/format.sh" --check --all
fi
build="${RB_TEST_BUILD_DIR:-$here/build/test}"
release="${RB_RELEASE_BUILD_DIR:-$here/build/release}"
jobs="${RB_TEST_JOBS:-$(nproc 2>/dev/null || echo 4)}"
mode="${RB_TEST_MODE:-shards}"
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
generator=()
if command -v ninja >/dev/null && [[ ! -f "$build/Makefile" ]]; then generator=(-G Ninja); fi
cmake -S "$here" -B "$build" "${generator[@]}" -DRB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DRB_BENCH=OFF \
  -DRB_TEST_MODE="$mode" "${launcher[@]}" >/dev/null
phase "sanitizer build" cmake --build "$build" -j "$jobs"

# The static checks configure a tree of their own (one source a unit).
tidy_args=()
case "${RB_TIDY:-changed}" in
  all) tidy_args=(--all) ;;
  recorded) tidy_args=(--recorded) ;;
  changed) ;;
  off) tidy_args=(off) ;;
  *) echo "test: RB_TIDY is recorded, changed, all or off" >&2; exit 2 ;;
esac
if [[ "${tidy_args[*]}" != off ]]; then
  phase "static checks" env RB_TIDY_JOBS="$jobs" bash "$here/scripts/tidy.sh" "${tidy_args[@]}"
fi

# Unity batches hide a source that does not include what it uses (another
# source of its batch did): the static checks' tree, one source a unit and
# no precompiled headers, is built and linked whole, so such a source fails
# here.
units="$here/build/tidy"
cmake -S "$here" -B "$units" -DCMAKE_BUILD_TYPE=Debug -DRB_UNITY=OFF -DRB_PCH=OFF -DRB_BENCH=ON "${launcher[@]}" \
  >/dev/null
phase "one source a unit" cmake --build "$units" -j "$jobs"

# Leaks fail a test. Suppressions, each with its reason, are in lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export RB_LOG_LEVEL="${RB_LOG_LEVEL:-error}"
(cd "$build" && phase "sanitizer tests" ctest --output-on-failure -j "$jobs" --timeout 600)

# With one CTest test a case, each binary also runs whole in one process
# here, so no test leans on a fresh process (state left by another). The
# shards do that already.
if [[ "$mode" == cases ]]; then
  logs="$(mktemp -d)"
  trap 'rm -rf "$logs"' EXIT
  whole_run() {
    local binary="$1" logs="$2" name
    name="$(basename "$binary")"
    if RB_ASSETS="$here/assets" timeout 1800 "$binary" --gtest_brief=1 --gtest_shuffle >"$logs/$name.log" 2>&1; then
      echo "whole run passed: $name"
    else
      cat "$logs/$name.log"
      echo "whole run FAILED: $name"
      touch "$logs/$name.failed"
    fi
  }
  export -f whole_run
  export here
  whole_runs() {
    find "$build/tests" -name '*_tests' -type f -executable | sort |
      xargs -P "$(( jobs > 4 ? jobs / 2 : 2 ))" -I{} bash -c 'whole_run "$1" "$2"' _ {} "$logs"
    local failed=() f
    for f in "$logs"/*.failed; do
      [[ -e "$f" ]] && failed+=("$(basename "$f" .failed)")
    done
    if ((${#failed[@]})); then
      echo "test binaries failing in one process: ${failed[*]}" >&2
      return 1
    fi
  }
  phase "whole runs" whole_runs
fi
drop_tree() {
  if [[ "${RB_DROP_TREES:-0}" == 1 ]]; then rm -rf "$1"; fi
}
drop_tree "$build"
drop_tree "$units"

# Release: the game, its tools, executable and benchmarks with the
# optimiser's own warnings, and the app tests run once through the
# optimised build.
if [[ "${RB_SKIP_RELEASE:-0}" != 1 ]]; then
  generator=()
  if command -v ninja >/dev/null && [[ ! -f "$release/Makefile" ]]; then generator=(-G Ninja); fi
  cmake -S "$here" -B "$release" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRB_SANITIZE=OFF -DRB_BENCH=ON \
    "${launcher[@]}" >/dev/null
  phase "release build" cmake --build "$release" -j "$jobs" --target rhythmbattle rb_make_content app_tests bench_all
  release_tests() {
    local log
    log="$(mktemp)"
    if RB_ASSETS="$here/assets" timeout 1800 "$release/tests/app/app_tests" --gtest_brief=1 >"$log" 2>&1; then
      echo "release run passed: app_tests"
    else
      cat "$log"
      echo "release run FAILED: app_tests" >&2
      return 1
    fi
  }
  phase "release app tests" release_tests
  drop_tree "$release"
fi
