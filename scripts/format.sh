#!/usr/bin/env bash
# Formats C++ sources with the house style in .clang-format.
#   scripts/format.sh FILE...     formats the files given
#   scripts/format.sh             formats the files changed against main (and new ones)
#   scripts/format.sh --check ... changes nothing; lists the files that are not
#                                 formatted and fails when there are any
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
if (($#)); then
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

unformatted=()
for f in "${files[@]}"; do
  [[ -f "$f" ]] || { echo "format: no such file $f" >&2; exit 2; }
  if ((check)); then
    if ! "$tool" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
      unformatted+=("$f")
    fi
  else
    "$tool" --style=file -i "$f"
  fi
done

if ((check)) && ((${#unformatted[@]})); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "format: run scripts/format.sh to format them" >&2
  exit 1
fi
