#!/usr/bin/env bash
# Runs the checks in .clang-tidy over the game's own sources, several files at
# once; any finding fails the run.
#   scripts/tidy.sh             the sources changed against main, and the
#                               sources that include a changed header
#   scripts/tidy.sh --all       every source of the game, its tools and engine
#   scripts/tidy.sh --recorded  the sources changed since the commit recorded
#                               in scripts/tidy-clean, the last one the whole
#                               check passed on (CI runs this; after a clean
#                               --all, record HEAD there)
#   scripts/tidy.sh FILE...     the files given
# RB_TIDY_BASE names another branch or commit to compare with (a base that
# does not resolve checks every source). RB_TIDY_BUILD_DIR is a build whose
# compile_commands.json is read (configured without RB_UNITY; by default the
# script configures build/tidy itself), RB_TIDY_JOBS the files checked at
# once (default: one a core).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# The checks read each source as written, one at a time: they take the
# compile commands of a tree configured without unity batches or
# precompiled headers, so a source that does not include what it uses fails.
build="${RB_TIDY_BUILD_DIR:-$here/build/tidy}"
jobs="${RB_TIDY_JOBS:-$(nproc 2>/dev/null || echo 4)}"
tool="${CLANG_TIDY:-clang-tidy}"
if ! command -v "$tool" >/dev/null; then
  echo "tidy: $tool not found (scripts/setup.sh installs it)" >&2
  exit 2
fi
if [[ -z "${RB_TIDY_BUILD_DIR:-}" ]]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRB_UNITY=OFF -DRB_PCH=OFF -DRB_BENCH=ON >/dev/null
elif [[ ! -f "$build/compile_commands.json" ]]; then
  echo "tidy: no $build/compile_commands.json (configure that build first, without RB_UNITY)" >&2
  exit 2
fi

# Sources the build compiles, tests and fuzz harnesses left out (they hold
# fixtures that break rules on purpose).
own='^(app|bench|content|core|engine|misc|modes|online|platform|progression|ui)/.*\.cpp$'
compiled() {
  python3 - "$build/compile_commands.json" "$here" <<'PY'
import json, os, sys
root = sys.argv[2].rstrip("/") + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry.get("directory", ""), entry["file"]))
    if path.startswith(root):
        print(path[len(root):])
PY
}
mapfile -t known < <(compiled | grep -E "$own" | sort -u)

files=()
base_ref="${RB_TIDY_BASE:-main}"
if [[ "${1:-}" == "--recorded" ]]; then
  base_ref="$(grep -v '^#' "$here/scripts/tidy-clean" | head -n 1 | tr -d '[:space:]')"
  shift
fi
if [[ "${1:-}" == "--all" ]]; then
  files=("${known[@]}")
elif (($#)); then
  files=("$@")
else
  base=""
  if [[ -n "$base_ref" ]] && git rev-parse -q --verify "$base_ref^{commit}" >/dev/null; then
    base="$(git merge-base "$base_ref" HEAD)"
  fi
  if [[ -z "$base" ]]; then
    files=("${known[@]}")
  else
    mapfile -t changed < <({ git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
                             git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
    declare -A pick=()
    for f in "${changed[@]}"; do
      if [[ "$f" == *.cpp ]]; then
        pick["$f"]=1
      elif [[ "$f" == *.h ]]; then
        # A header is checked through the sources that include it.
        while IFS= read -r user; do pick["$user"]=1; done < <(grep -lF "#include \"$f\"" "${known[@]}" || true)
      fi
    done
    for f in "${known[@]}"; do
      [[ -n "${pick[$f]:-}" ]] && files+=("$f")
    done
  fi
fi

if ((${#files[@]} == 0)); then
  echo "tidy: no changed sources to check"
  exit 0
fi
echo "tidy: checking ${#files[@]} files, $jobs at once"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export tool build logs
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c '
  out="$logs/$(echo "$1" | tr / _).log"
  if ! "$tool" -p "$build" --quiet --warnings-as-errors="*" "$1" >"$out" 2>&1; then
    touch "$out.failed"
  fi' _ {}
failed=0
for f in "$logs"/*.failed; do
  [[ -e "$f" ]] || continue
  failed=$((failed + 1))
  grep -E '(warning|error):' "${f%.failed}" || cat "${f%.failed}"
done
if ((failed)); then
  echo "tidy: findings in $failed files" >&2
  exit 1
fi
echo "tidy: clean"
