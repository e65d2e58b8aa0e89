#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (address, undefined and leak
# checks) and runs each for SECONDS on its corpus.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]     (default 60 s, every harness)
# Corpora: build/fuzz/corpus/<harness>/ (seeded by rb_fuzz_seeds, grown by
# the runs) plus the checked-in reproducers in fuzz/regressions/<harness>/.
# A crash, leak or timeout fails the script; its input is kept in
# build/fuzz/crashes/<harness>/ and the log in build/fuzz/logs/<harness>.log.
# RB_FUZZ_PARALLEL runs that many harnesses at once (default 1);
# RB_FUZZ_TIMEOUT is the seconds one input may take (default 10). Inputs
# may grow to twice the largest seed of the harness, at least 64 KiB and at
# most 4 MiB (RB_FUZZ_MAX_LEN sets one length for all).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz: SECONDS must be a whole number above 0, got '$seconds'" >&2
  exit 2
fi

bash "$here/scripts/setup.sh" --fuzz
build="${RB_FUZZ_BUILD_DIR:-$here/build/fuzz}"
jobs="$(nproc 2>/dev/null || echo 4)"
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
generator=()
if [[ ! -f "$build/Makefile" ]]; then generator=(-G Ninja); fi
cmake -S "$here" -B "$build" "${generator[@]}" -DRB_FUZZ=ON -DRB_TESTS=OFF -DRB_BENCH=OFF -DRB_PCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_all -j "${RB_FUZZ_JOBS:-$jobs}"

mapfile -t all < "$build/fuzz/harnesses.txt"
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then harnesses=("${all[@]}"); fi
for h in "${harnesses[@]}"; do
  if [ ! -x "$build/fuzz/$h" ]; then
    echo "fuzz: no harness named '$h' (known: ${all[*]})" >&2
    exit 2
  fi
done

"$build/fuzz/rb_fuzz_seeds" "$here/assets" "$build/corpus" >/dev/null
mkdir -p "$build/logs"

export RB_ASSETS="$here/assets"
export RB_LOG_LEVEL=error
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The longest input a harness tries, from its seeds: a reader is fuzzed at
# the sizes it really meets (and past them), not only at libFuzzer's 4 KiB.
max_len_of() {
  if [ -n "${RB_FUZZ_MAX_LEN:-}" ]; then echo "$RB_FUZZ_MAX_LEN"; return; fi
  local largest
  largest="$(find "$@" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)"
  local len=$(( ${largest:-0} * 2 ))
  (( len < 65536 )) && len=65536
  (( len > 4194304 )) && len=4194304
  echo "$len"
}

run_one() {
  local h="$1"
  local corpora=("$build/corpus/$h")
  [ -d "$here/fuzz/regressions/$h" ] && corpora+=("$here/fuzz/regressions/$h")
  rm -rf "$build/crashes/$h"
  mkdir -p "$build/crashes/$h" "$build/corpus/$h"
  local max_len
  max_len="$(max_len_of "${corpora[@]}")"
  echo "max_len: $max_len" >"$build/logs/$h.log"
  exec "$build/fuzz/$h" -max_total_time="$seconds" -timeout="${RB_FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$build/crashes/$h/" "${corpora[@]}" \
    >>"$build/logs/$h.log" 2>&1
}

declare -A pid status
pending=("${harnesses[@]}")
parallel="${RB_FUZZ_PARALLEL:-1}"
running=()
start() {
  local h="$1"
  ( run_one "$h" ) &
  pid[$h]=$!
  running+=("$h")
}
while [ ${#pending[@]} -gt 0 ] || [ ${#running[@]} -gt 0 ]; do
  while [ ${#pending[@]} -gt 0 ] && [ ${#running[@]} -lt "$parallel" ]; do
    start "${pending[0]}"
    pending=("${pending[@]:1}")
  done
  still=()
  for h in "${running[@]}"; do
    if kill -0 "${pid[$h]}" 2>/dev/null; then still+=("$h"); continue; fi
    if wait "${pid[$h]}"; then status[$h]=ok; else status[$h]=failed; fi
    # The data folder a harness that stopped on a crash could not remove.
    rm -rf "/dev/shm/rb-fuzz-${pid[$h]}" "${TMPDIR:-/tmp}/rb-fuzz-${pid[$h]}"
  done
  running=("${still[@]+"${still[@]}"}")
  [ ${#running[@]} -gt 0 ] && sleep 1
done

failed=0
printf '%-28s %-8s %14s %10s\n' harness result executions 'max len'
for h in "${harnesses[@]}"; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$h.log" | grep -o '[0-9]*$' | tail -1 || true)"
  len="$(sed -n '1s/^max_len: //p' "$build/logs/$h.log")"
  printf '%-28s %-8s %14s %10s\n' "$h" "${status[$h]}" "${runs:--}" "${len:--}"
  if [ "${status[$h]}" != ok ]; then
    failed=1
    grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|fuzz check failed' \
      "$build/logs/$h.log" | sed 's/^/    /' || true
    ls "$build/crashes/$h" 2>/dev/null | sed "s|^|    input: $build/crashes/$h/|" || true
  fi
done
exit "$failed"
