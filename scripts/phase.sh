# Sourced by the build scripts: `phase NAME COMMAND...` runs the command and
# prints how long it took, so a slow step of a CI run shows by name.
phase() {
  local name="$1" start status=0
  shift
  start=$(date +%s)
  echo "== phase $name"
  "$@" || status=$?
  echo "== phase $name: $(($(date +%s) - start)) s$( ((status)) && echo " (failed, exit $status)")"
  return "$status"
}
