#!/usr/bin/env bash
# Checks that the play's parts read the play's session, not the registries:
# no read of LevelController::ins, GameController::THIS or PlayContext in
# core/play, core/notes, core/music, core/results, ui/toolkit or a mode's play
# controller (modes/*/*GameController*), outside the files named below (the play scene's wiring, the level and its load, and the
# one place the play controller sets its own). Comment lines are free.
# Anywhere in the game and its executables, the running play is found
# through RunningPlay, never GameController::THIS, outside those files, and
# only the achievements, the banner reward and the executables use RunningPlay.
# Prints each offending line and fails when there is one.
#   scripts/check-session.sh [ROOT]   ROOT defaults to the repository (its
#                                     tracked files); another ROOT is searched
#                                     as plain files
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="$(cd "${1:-$here}" && pwd)"

folders=(core/play core/notes core/music core/results ui/toolkit)
# The scene wiring and the load: the only ones that find the level or the play.
allowed=(
  core/play/scene/PlayScene.cpp
  core/play/scene/PlayLinks.cpp
  core/play/level/LevelController.cpp
  core/play/level/GameStatic.cpp
  core/play/controller/GameController.cpp
  core/play/controller/GameController.h
  core/play/session/RunningPlay.cpp
)
# The game and the executables, for the running play's one reader.
everywhere=(core content ui progression modes online misc app bench)
# THIS alone: the controller's own members reading it unqualified.
pattern='LevelController::ins\b|(^|[^A-Za-z_])THIS\b|(^|[^A-Za-z_])PlayContext\b'

search=(git -C "$root" grep)
[[ "$root" != "$here" ]] && search+=(--no-index)
excludes=()
for f in "${allowed[@]}"; do excludes+=(":(exclude)$f"); done

bad=0
# report PATTERN MESSAGE FOLDER...: each uncommented hit outside the allowed files.
report() {
  local pattern="$1" message="$2" present=() d hit text
  shift 2
  for d in "$@"; do [[ -e "$root/$d" ]] && present+=("$d"); done
  ((${#present[@]})) || return 0
  while IFS= read -r hit; do
    text="${hit#*:*:}"
    [[ "$text" =~ ^[[:space:]]*// ]] && continue
    echo "$message: $hit"
    bad=1
  done < <("${search[@]}" -n -E "$pattern" -- "${present[@]}" "${excludes[@]}" || true)
}
# The mode controllers take the same session as the core play.
mapfile -t modeControllers < <(cd "$root" && find modes -path '*GameController*' -type f 2>/dev/null | sort)
report "$pattern" "reads a registry instead of the play's session" "${folders[@]}" "${modeControllers[@]}"
report 'GameController::THIS\b' "finds the running play without RunningPlay" "${everywhere[@]}"
# RunningPlay itself is for the readers no scene hands the play to: the
# achievements and the banner reward, which watch every play from outside
# it, and the executables. Every other part asks its ancestors or takes the
# play from its caller.
kept=("${excludes[@]}")
excludes+=(":(exclude)core/play/session/RunningPlay.h" ":(exclude)core/play/session/RunningPlay.cpp")
excludes+=(":(exclude)progression/achievements" ":(exclude)progression/rewards/AdBannerRewardController.cpp")
report 'RunningPlay::' "finds the running play instead of asking its ancestors" base core content ui progression modes online misc
excludes=("${kept[@]}")
# The routes the play's parts no longer take: the play scene hands its play
# down the tree (engine/objects/Dependencies.h), and a part asks its
# ancestors. The result scene is no child of the play, so core/results is
# left out of this one.
excludes+=(":(exclude)core/play/revive/PlayPanelServices.cpp" ":(exclude)core/play/revive/PlayPanelServices.h")
converted='PlayPanelServices::(Revival|Replay)Controller\(|IPlayScreenHosts|IScoringPlayControllerSource'
converted+='|PlayScreenServices::(Host|PreGameOverHost)\(|ScoringPlay::Controller\('
report "$converted" "finds the play by a route the scene hands down" \
  core/play core/notes core/music core/scoring ui/toolkit modes
# Routes no reader anywhere takes any more: the play scene's cache answers them
# (Dependencies::InActiveScene for a reader outside the scene's tree, such
# as the level's reload).
gone='SongClock::Running\(|INoteHost::Running\(|GameStatic::GameControllerAs\b|GameStatic::ins\b'
report "$gone" "finds the play by a route that is gone" "${everywhere[@]}"

if ((bad == 0)); then
  echo "session: the play's parts read their session, not the level or play registries, and ask their ancestors for the play; only the achievements, the banner reward and the executables find the running play, through RunningPlay"
fi
exit "$bad"
