#!/usr/bin/env bash
# Checks that the layers under the game include nothing above them: engine/
# only itself, platform/ only itself and engine/; and that the game's folders
# below the modes (core/, content/, misc/, online/, progression/) include no
# mode and not the application. Headers outside the tree (standard, system,
# third party) are free. Prints each offending line and fails when there is
# one.
#   scripts/check-layers.sh [ROOT]   ROOT defaults to the repository
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

# The tree's own top folders: an include naming one of them, quoted or in
# angle brackets, is an include of the project.
own='(engine|platform|core|content|ui|progression|modes|online|misc|app|tests|bench|fuzz|assets)/'

# check LAYER only|not FOLDERS: the layer includes only those top folders, or
# none of them.
check() {
  local layer="$1" rule="$2" folders="$3" bad=0
  [[ -d "$root/$layer" ]] || return 0
  while IFS= read -r hit; do
    local target=""
    [[ "$hit" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] && target="${BASH_REMATCH[1]}"
    if [[ "$target" =~ ^$own ]]; then
      if [[ "$target" =~ ^($folders)/ ]]; then
        [[ "$rule" == only ]] && continue
      else
        [[ "$rule" == not ]] && continue
      fi
    elif [[ "$hit" =~ \#[[:space:]]*include[[:space:]]*\" ]]; then
      # A quoted include that names no top folder is relative, and so
      # could climb out of the layer.
      [[ "$target" != *..* ]] && continue
    else
      continue
    fi
    if [[ "$rule" == only ]]; then
      echo "$layer may include only $folders: ${hit#"$root/"}"
    else
      echo "$layer may not include $folders: ${hit#"$root/"}"
    fi
    bad=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$root/$layer" \
             --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' || true)
  return "$bad"
}

status=0
check engine only 'engine' || status=1
check platform only 'engine|platform' || status=1
# The modes plug into the play, the screens and the records through the
# slots these folders offer; the folders never name a mode.
for layer in core content misc online progression; do
  check "$layer" not 'modes|app' || status=1
done
if ((status == 0)); then
  echo "layers: engine/ and platform/ include nothing above them; core/, content/, misc/, online/ and progression/ no mode"
fi
exit "$status"
