#!/usr/bin/env bash
# Checks that the layers under the game include nothing above them: engine/
# only itself, platform/ only itself and engine/; and that the game's folders
# below the modes (core/, content/, misc/, online/, progression/) include no
# mode and not the application; base/ only engine/, platform/ and itself.
# Headers outside the tree (standard, system, third party) are free. Prints
# each offending line and fails when there is one.
# Then the ratchet: the includes between the game folders that run against
# their order (base < content < core < misc < online < progression < ui <
# modes < app) are counted by folder pair against the figures recorded in
# scripts/layers-against-order; a pair above its figure fails with its
# includes named, and a pair below it fails until its figure is lowered.
#   scripts/check-layers.sh [ROOT]   ROOT defaults to the repository
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

# The tree's own top folders: an include naming one of them, quoted or in
# angle brackets, is an include of the project.
own='(engine|platform|base|core|content|ui|progression|modes|online|misc|app|tests|bench|fuzz|assets)/'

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
check base only 'engine|platform|base' || status=1
# The modes plug into the play, the screens and the records through the
# slots these folders offer; the folders never name a mode.
for layer in core content misc online progression; do
  check "$layer" not 'modes|app' || status=1
done

# The game folders from the bottom up; an include of a folder later in the
# list runs against the order.
order=(base content core misc online progression ui modes app)
declare -A rank=()
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
declare -A count=() lines=()
for src in "${order[@]}"; do
  [[ -d "$root/$src" ]] || continue
  while IFS= read -r hit; do
    [[ "$hit" =~ ^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([a-z]+)/ ]] || continue
    target="${BASH_REMATCH[1]}"
    [[ -n "${rank[$target]:-}" ]] && ((rank[$target] > rank[$src])) || continue
    pair="$src $target"
    count[$pair]=$((${count[$pair]:-0} + 1))
    lines[$pair]+="  ${hit#"$root/"}"$'\n'
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][a-z]+/' "$root/$src" \
             --include='*.h' --include='*.cpp' --include='*.inc' | sort -t: -k1,1 -k2,2n || true)
done

record="$root/scripts/layers-against-order"
declare -A recorded=()
if [[ -f "$record" ]]; then
  while read -r from to figure; do
    [[ -z "$from" || "$from" == \#* ]] && continue
    recorded["$from $to"]=$figure
  done <"$record"
fi
total=0
declare -A pairs=()
for pair in "${!count[@]}" "${!recorded[@]}"; do pairs[$pair]=1; done
for pair in $(printf '%s\n' "${!pairs[@]}" | sed 's/ /:/' | sort); do
  pair="${pair/:/ }"
  now=${count[$pair]:-0} was=${recorded[$pair]:-0}
  total=$((total + now))
  if ((now > was)); then
    echo "includes ${pair/ / -> } against the order rose from $was to $now:"
    printf '%s' "${lines[$pair]:-}"
    status=1
  elif ((now < was)); then
    echo "includes ${pair/ / -> } against the order fell from $was to $now: lower its figure in scripts/layers-against-order"
    status=1
  fi
done
if ((status == 0)); then
  echo "layers: engine/, platform/ and base/ include nothing above them; core/, content/, misc/, online/ and progression/ no mode; $total includes against the order, as recorded"
fi
exit "$status"
