#!/usr/bin/env bash
# Checks that the layers under the game include nothing above them: engine/
# only itself, platform/ only itself and engine/. Headers outside the tree
# (standard, system, third party) are free. Prints each offending line and
# fails when there is one.
#   scripts/check-layers.sh [ROOT]   ROOT defaults to the repository
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

# The tree's own top folders: an include naming one of them, quoted or in
# angle brackets, is an include of the project.
own='(engine|platform|core|content|ui|progression|modes|online|misc|app|tests|bench|fuzz|assets)/'

check() {
  local layer="$1" allowed="$2" bad=0
  [[ -d "$root/$layer" ]] || return 0
  while IFS= read -r hit; do
    local target=""
    [[ "$hit" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] && target="${BASH_REMATCH[1]}"
    if [[ "$target" =~ ^$own ]]; then
      [[ "$target" =~ ^($allowed)/ ]] && continue
    elif [[ "$hit" =~ \#[[:space:]]*include[[:space:]]*\" ]]; then
      # A quoted include that names no top folder is relative, and so
      # could climb out of the layer.
      [[ "$target" != *..* ]] && continue
    else
      continue
    fi
    echo "$layer may include only $allowed: ${hit#"$root/"}"
    bad=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$root/$layer" \
             --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' || true)
  return "$bad"
}

status=0
check engine 'engine' || status=1
check platform 'engine|platform' || status=1
if ((status == 0)); then
  echo "layers: engine/ and platform/ include nothing above them"
fi
exit "$status"
