#!/usr/bin/env bash
# Boots every screen of the game, and the home screen headless, in a network
# namespace of its own (unshare -n) under strace, and fails when any of them
# asks a name server: a boot sends nothing to a host the player or the
# remote configuration did not give. Exit 77 (skipped) where namespaces,
# strace or xvfb-run are not there.
#   NoNetworkBoot.sh GAME ASSETS WORK
set -u
game=$1 assets=$2 work=$3
skip() { echo "SKIPPED: $*"; exit 77; }
unshare -n true 2>/dev/null || skip "no network namespaces here (unshare -n needs root)"
command -v strace >/dev/null || skip "strace is not installed (scripts/setup.sh)"
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (scripts/setup.sh)"
rm -rf "$work"
mkdir -p "$work"
# The leak checker cannot run under ptrace; the other checks stay on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The screens the game names when asked for one it does not have.
list=$("$game" --assets "$assets" --screen none 2>&1 | sed -n "s/.*window's screens (\([^)]*\)).*/\1/p")
[ -n "$list" ] || { echo "FAILED: no screen list from the game"; exit 1; }
IFS=', ' read -r -a screens <<< "$list"

# Name servers the system would ask, besides the port every one listens on.
servers=$(sed -n 's/^nameserver[[:space:]]*//p' /etc/resolv.conf 2>/dev/null | tr '\n' '|')
asked() {
  grep -E 'htons\(53\)|sin6?_port=htons\(53\)' "$1" && return 0
  [ -n "$servers" ] && grep -E "inet_addr\(\"(${servers%|})\"\)" "$1" && return 0
  return 1
}

boot() {
  local name=$1; shift
  local trace="$work/trace-$name.txt"
  unshare -n strace -f -qq -e trace=connect,sendto,sendmsg,sendmmsg -o "$trace" "$@" \
    > "$work/out-$name.txt" 2>&1
  local rc=$?
  if asked "$trace" > "$work/dns-$name.txt"; then
    echo "FAILED: $name asked a name server:"
    cat "$work/dns-$name.txt"
    return 1
  fi
  if [ $rc -ne 0 ]; then
    echo "FAILED: $name exited $rc:"
    tail -20 "$work/out-$name.txt"
    return 1
  fi
  echo "boot $name: no name server asked"
  return 0
}
export -f boot asked
export work servers

failed=0
boot home-headless env DISPLAY= WAYLAND_DISPLAY= "$game" --assets "$assets" --data-dir "$work/data-home" --frames 120 \
  || failed=1
for s in "${screens[@]}"; do
  printf '%s\n' "$s"
done | xargs -P 4 -I{} bash -c 'boot "$1" xvfb-run -a -s "-screen 0 1280x1024x24" "$2" --assets "$3" \
    --data-dir "$4/data-$1" --screen "$1" --screenshot "$4/$1.png" --frames 30' _ {} "$game" "$assets" "$work" \
  || failed=1
[ $failed -eq 0 ] || exit 1
echo "PASSED: ${#screens[@]} screens and the home screen booted without a name server"
