#!/usr/bin/env bash
# Sets up, builds (Release) the game and the beatmap importer, and plays a
# song headless. With no arguments it plays the demo song by auto play;
# otherwise the arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${RB_RUN_BUILD_DIR:-$here/build/run}"
jobs="$(nproc 2>/dev/null || echo 4)"
generator=()
if [[ ! -f "$build/Makefile" ]]; then generator=(-G Ninja); fi
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRB_TESTS=OFF -DRB_BENCH=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j "$jobs" --target rhythmbattle rb_import_beatmap
if [ "$#" -eq 0 ]; then set -- --song neon-stride --autoplay; fi
exec "$build/app/rhythmbattle" --assets "$here/assets" "$@"
