#!/usr/bin/env bash
# Formats C++ sources with the house style in .clang-format.
#   scripts/format.sh FILE...     formats the files given
#   scripts/format.sh             formats the files changed against main (and new ones)
#   scripts/format.sh --all       formats every C++ file of the repository
#   scripts/format.sh --check ... changes nothing; lists the files that are not
#                                 formatted and fails when there are any
#                                 (--check --all: every file, as scripts/test.sh
#                                 does by default)
# RB_FORMAT_BASE names another branch or commit to compare with.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

check=0
if [[ "${1:-}" == "--check" ]]; then
  check=1
  shift
fi

files=()
if [[ "${1:-}" == "--all" ]]; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
elif (($#)); then
  files=("$@")
else
  base="$(git merge-base "${RB_FORMAT_BASE:-main}" HEAD)"
  while IFS= read -r f; do
    files+=("$f")
  done < <({ git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
             git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
fi

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" >/dev/null; then
  echo "format: $tool not found (scripts/setup.sh installs it)" >&2
  exit 2
fi

for f in "${files[@]}"; do
  [[ -f "$f" ]] || { echo "format: no such file $f" >&2; exit 2; }
done
((${#files[@]})) || exit 0

# Many files at once, a batch a process.
jobs="$(nproc 2>/dev/null || echo 4)"
unformatted=()
if ((check)); then
  mapfile -t unformatted < <(printf '%s\n' "${files[@]}" |
    xargs -P "$jobs" -n 20 sh -c 'for f; do "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$tool" |
    sort)
else
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 20 "$tool" --style=file -i
fi

if ((check)) && ((${#unformatted[@]})); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "format: run scripts/format.sh to format them" >&2
  exit 1
fi
