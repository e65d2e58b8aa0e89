// Starting, continuing and advancing songs; event mode; the week map preload.
#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/text/Str.h"

namespace game {

using engine::Debug;

void LevelController::StartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
  // Ids are matched whole in ContinueGame, so "song1(Clone)" has to become "song1" before the
  // lookup.
  ContinueGame(mode, engine::Str::Replace(levelId, "(Clone)", ""), tryWeek);
  // The totals are cleared here and not in ContinueGame, which lets a continued run keep its
  // score. A weekScoreWeek of -1 makes the next AddScore start a fresh week total.
  currentScore = 0;
  weekScore = 0;
  weekScoreWeek = -1;
}

// Sets the mode, rebuilds the song list if the mode changed, then turns the level id into an index
// into that list. The list must be rebuilt before the search, since an index is only good for the
// list it was found in.
void LevelController::ContinueGame(GameMode mode, const std::string& levelId, bool tryWeek) {
  if (!keepSongIndex) currentSongId = 0;
  isTryWeek = tryWeek;
  numRevival = 0;
  if (mode != gameMode) {
    gameMode = mode;
    UpdateListSong();
  }
  std::string id = levelId;
  int found = -1;
  if (gameMode == GameMode::StoryMode || gameMode == GameMode::EventMode || gameMode == GameMode::StoryModeNoteUp) {
    // An empty id in the week modes means "start the week": the first song of currentWeek is
    // taken. The caller must have set currentWeek by then.
    if (id.empty()) {
      SongList week = GetWeekSong(currentWeek);
      if (!week.empty()) id = week.front()->id;
    }
    isSwapCharacter = false;
    // In event mode the week must match as well as the id, so an entry of the same song under
    // another week is passed over.
    for (size_t i = 0; i < listSong.size(); ++i)
      if (listSong[i]->id == id && (gameMode != GameMode::EventMode || listSong[i]->week == currentWeek)) {
        found = static_cast<int>(i);
        break;
      }
  } else {
    found = IndexOfId(id);
  }
  if (found < 0) {
    // An unknown id is logged and play falls back to the first entry of the list.
    currentSongId = 0;
    Debug::LogError("Can not find level id " + id);
  } else {
    currentSongId = found;
  }
  // Free play picks a song and the week follows it; in the other modes the week is chosen first
  // and is left as it stands.
  if (gameMode == GameMode::FreePlay)
    if (SongPtr s = GetCurrentSong()) currentWeek = s->week;
  keepSongIndex = false;
}

// Moves to the next song and returns it, or returns null when the run stops here. The index is
// moved first, and the mode then decides whether the song it reached may be played.
LevelController::SongPtr LevelController::NextSong() {
  SongPtr candidate;
  int before = currentSongId;
  if (currentSongId + 1 < static_cast<int>(listSong.size())) {
    ++currentSongId;
    candidate = GetCurrentSong();
  }
  numRevival = 0;

  // The limit is tested on the candidate, but the song returned is read again from currentSongId,
  // because CheckAndUnlockNextWeek may have moved the index. Call it only with a candidate, which
  // it dereferences unchecked.
  auto weekLimit = [&]() -> SongPtr {
    if (candidate->week > GameConfig::MAX_WEEK_SHOW_IN_GAME) return nullptr;
    SongPtr s = GetCurrentSong();
    if (s) currentWeek = s->week;
    return s;
  };

  if (IsStoryMode()) {
    if (!isTryWeek) {
      // The week is over when the list ends or the next entry belongs to another week. With weeks
      // 2, 2, 3 and currentWeek 2, leaving the second song gives a candidate of week 3 and unlocks
      // what follows week 2.
      if (!candidate || candidate->week != currentWeek) {
        int keep = currentSongId;
        CheckAndUnlockNextWeek(currentWeek);
        // An unlocked week without songs in the list ends the run here
        // rather than leaving the index outside the list.
        if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) {
          currentSongId = candidate ? keep : before;
          return nullptr;
        }
      }
      if (!candidate) {
        SongPtr s = GetCurrentSong();
        if (s) currentWeek = s->week;
        return s;
      }
      return weekLimit();
    }
    // A tried week unlocks nothing: the run ends at the list's end or at the first song of a later
    // week.
    if (!candidate || candidate->week > currentWeek) return nullptr;
    return weekLimit();
  }
  if (gameMode == GameMode::EventMode) {
    if (!candidate || candidate->week > currentWeek) {
      // The end of an event week returns null, yet currentWeek and the stored counter have already
      // moved on by one.
      ++currentWeek;
      SetCurrentWeekUnlock(currentWeek);
      return nullptr;
    }
    return weekLimit();
  }
  if (!candidate) {
    SongPtr s = GetCurrentSong();
    if (s) currentWeek = s->week;
    return s;
  }
  return weekLimit();
}

LevelController::SongPtr LevelController::PreviousSong() {
  numRevival = 0;
  if (currentSongId < 1) return nullptr;
  --currentSongId;
  return GetCurrentSong();
}

LevelController::SongPtr LevelController::ReplaySong() {
  numRevival = 0;
  if (IsStoryMode()) {
    // Only the last play is taken back, so the earlier songs of the run still count: a total of
    // 5000 with a last play of 1200 goes back to 3800.
    int last = LevelServices::Host().LastPlaySongScore();
    currentScore -= last;
    weekScore -= last;
  } else {
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
  }
  SongPtr current = GetCurrentSong();
  if (!current) return nullptr;
  currentSongId = IndexOfId(current->id);
  return current;
}

void LevelController::ReloadGameScene() {
  // The level outlives the scenes: it asks the scene on show for its play.
  if (auto* game = engine::Dependencies::InActiveScene<IGameController>()) game->ReloadScene();
}

void LevelController::ChangeLevel(int index) {
  if (!ins) return;
  // A position outside the list would leave no current song in the new scene.
  if (index < 0 || index >= static_cast<int>(ins->listSong.size())) {
    Debug::LogError("Can not change to level " + std::to_string(index) + " of " + std::to_string(ins->listSong.size()));
    return;
  }
  ins->currentSongId = index;
  // Tells the ContinueGame that follows not to reset the index at its start; that call clears the
  // flag again.
  ins->keepSongIndex = true;
  ReloadGameScene();
}

void LevelController::NextLevel() {
  if (!ins) return;
  ChangeLevel(ins->currentSongId + 1);
}

void LevelController::ChangeLevelId(const std::string& id) {
  if (!ins) return;
  int index = ins->IndexOfId(id);
  if (index < 0) {
    ins->currentSongId = 0;
    Debug::LogError("Can not find level id " + id);
    return;
  }
  ins->currentSongId = index;
  ins->keepSongIndex = true;
  ReloadGameScene();
}

void LevelController::ChangeWeek(int week) {
  if (!ins) return;
  SongList songs = ins->GetWeekSong(week);
  ChangeLevelId(songs.empty() ? std::string() : songs.front()->id);
}

void LevelController::EnterEventMode() {
  // The mode must be set before the list is rebuilt and the event is read.
  gameMode = GameMode::EventMode;
  UpdateListSong();
  const EventDataMaster* event = CurrentEvent();
  eventId = event ? event->eventId : std::string();
  currentWeek = GetCurrentWeekUnlock();
}

void LevelController::QuitEventMode() {
  eventId = std::string();
  gameMode = GameMode::StoryMode;
  UpdateListSong();
  currentWeek = 0;
}

void LevelController::PlayPreloadedMusic(bool isPlayBgMusic) {
  if (isPlayBgMusic && mapPreload) LevelServices::Host().PlayPreloadedMapMusic(mapPreload.get());
}

void LevelController::LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback) {
  SongList songs = GetWeekSong(currentWeek);
  if (!songs.empty()) {
    if (songs.front()->id != mapPreloadId || !mapPreload) {
      StopCoroutine(mapPreloadRoutine);
      mapPreload = nullptr;
      mapPreloadId.clear();
      // The callback is moved into the routine, so the return below also keeps the moved-from one
      // from being used.
      mapPreloadRoutine = StartCoroutine(PreloadMap(songs.front(), isPlayBgMusic, std::move(callback)));
      return;
    }
    PlayPreloadedMusic(isPlayBgMusic);
  }
  if (callback) callback(true);
}

// Song and callback are taken by value, so they live in the coroutine's frame across the waits.
// The map and its id are stored together and only on success, so LoadMapData starts a new load
// after a failed one.
engine::Routine LevelController::PreloadMap(SongPtr song, bool isPlayBgMusic, std::function<void(bool)> callback) {
  co_await engine::Seconds(1);
  if (!song->isIncludeInBuild) {
    if (callback) callback(false);
    co_return;
  }
  auto load = LevelServices::Host().BeginMapLoad("maps/" + song->id);
  while (load && !load->isDone) co_await engine::NextFrame();
  if (load && load->produced) {
    mapPreload = load->asset;
    mapPreloadId = song->id;
    PlayPreloadedMusic(isPlayBgMusic);
    if (callback) callback(true);
  } else if (callback) {
    callback(false);
  }
}

}  // namespace game
