#!/usr/bin/env bash
# Checks that every JSON text is parsed through engine/json, whose entry
# points limit the nesting depth and never throw: a direct parse of the JSON
# library (parse, accept, the binary readers, the "_json" literal) or of the
# fast parser anywhere else is reported with its line, and fails the check.
#   scripts/check-json.sh [ROOT]   ROOT defaults to the repository
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

raw='\b(json|Json|ordered_json|OrderedJson|basic_json)(<[^>]*>)?::(parse|accept|sax_parse|from_cbor|from_msgpack|from_bson|from_ubjson|from_bjdata)\b|"_json(_pointer)?\b|\bsimdjson::(dom|ondemand)::parser\b'

status=0
while IFS= read -r hit; do
  echo "parse outside engine/json: ${hit#"$root/"}"
  status=1
done < <(grep -rnE "$raw" "$root" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' \
           --exclude-dir=.git --exclude-dir=build --exclude-dir=json-check 2>/dev/null |
         grep -v "^$root/engine/json/" || true)
if ((status == 0)); then
  echo "json: every parse goes through engine/json"
fi
exit "$status"
