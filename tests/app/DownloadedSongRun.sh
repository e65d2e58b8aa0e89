#!/usr/bin/env bash
# Plays the song outside the build through the content server, then again
# with the server stopped (from the device's copies), then once more with a
# fresh data folder and no server, which cannot find the song and says why;
# last from a host whose archive is not the one its catalogue names, which
# ends the run at once with that cause.
#   DownloadedSongRun.sh GAME SERVER SERVER_FOLDER WORK_FOLDER SONG
set -u
game=$1 server=$2 folder=$3 work=$4 song=$5
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

# Serves a folder; sets pid and host.
serve() {
  "$server" "$1" > "$2" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q "serving" "$2" 2>/dev/null && break; sleep 0.05; done
  local port
  port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$2")
  [ -n "$port" ] || { kill "$pid"; fail "the content server did not start: $(cat "$2")"; }
  host="http://127.0.0.1:$port"
}

serve "$folder" "$work/server.txt"

first=$("$game" --content-host "$host" --song "$song" --autoplay --data-dir "$work/player" 2>&1)
rc=$?
kill "$pid"
wait "$pid" 2>/dev/null
echo "$first"
[ $rc -eq 0 ] || fail "the first play exited $rc"
grep -q "result: WIN" <<< "$first" || fail "the first play did not win"
[ -f "$work/player/bundles/$song" ] || fail "no cached archive of $song"

second=$("$game" --content-host "$host" --song "$song" --autoplay --data-dir "$work/player" 2>&1)
rc=$?
echo "$second"
[ $rc -eq 0 ] || fail "the play from the cache exited $rc"
grep -q "play: $song, normal, auto play" <<< "$second" || fail "the play from the cache did not start"
grep -q "result: WIN" <<< "$second" || fail "the play from the cache did not win"

fresh=$("$game" --content-host "$host" --song "$song" --autoplay --data-dir "$work/stranger" 2>&1)
rc=$?
echo "$fresh"
[ $rc -ne 0 ] || fail "a player without the copies played without the server"
grep -q "unknown song '$song': the song catalogue from $host/SongData/catalogue failed: Cannot connect to destination host" \
  <<< "$fresh" || fail "the unknown-song message does not name the refused connection"

bad="$work/bad-host"
mkdir -p "$bad/bundles"
cp -r "$folder/SongData" "$bad/SongData"
echo "not the song's archive" > "$bad/bundles/$song"
serve "$bad" "$work/bad-server.txt"
bad_run=$("$game" --content-host "$host" --song "$song" --autoplay --data-dir "$work/bad-player" 2>&1)
rc=$?
kill "$pid"
wait "$pid" 2>/dev/null
echo "$bad_run"
[ $rc -ne 0 ] || fail "a song whose archive does not match played"
grep -q "rhythmbattle: the play of '$song' cannot start: the song '$song' could not be delivered: the archive of '$song' does not match its SHA-256" \
  <<< "$bad_run" || fail "the failed delivery is not named"
! grep -q "did not reach the result screen" <<< "$bad_run" || fail "the run waited for the frame limit"
[ ! -f "$work/bad-player/bundles/$song" ] || fail "the bad archive was kept"
echo "PASSED"
